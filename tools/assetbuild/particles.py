"""Tables of particle recipes to property lists."""

import plistlib
import re
import tomllib

from .jobs import AssetError, verbatim
from .sheet import Sheet

# The keys that engine/scene/ParticleRecipe.h reads.
VARYING = ("lifespan", "angle", "speed", "startSize", "rotation", "spin")
PAIRS = ("spread", "gravity")
NUMBERS = ("maxParticles", "duration", "emissionRate", "endSizeFactor", "drag", "fadeIn", "fadeOut")
OTHERS = ("texture", "colors", "alignToFlight")
REQUIRED = ("texture", "maxParticles", "lifespan", "startSize")

MOST_PARTICLES = 60  # what software drawing can afford beside a canvas


def collect(folder):
    pictures = Sheet(folder.parent / "pictures" / "common" / "particles.svg").pictures
    for path in sorted(folder.glob("*.toml")):
        recipes = tomllib.loads(path.read_text(encoding="utf-8"))
        for name, recipe in recipes.items():
            try:
                recipe = inherit(recipe, recipes)
                check(recipe, pictures)
            except AssetError as error:
                raise AssetError(f"{path}: {name}: {error}") from error
            yield verbatim(f"{name}.plist", plistlib.dumps(flatten(recipe)))


def inherit(recipe, recipes):
    if "like" not in recipe:
        return recipe
    if recipe["like"] not in recipes:
        raise AssetError(f"there is no {recipe['like']} to be like")
    own = {key: value for key, value in recipe.items() if key != "like"}
    return inherit(recipes[recipe["like"]], recipes) | own


def check(recipe, pictures):
    for key in REQUIRED:
        if key not in recipe:
            raise AssetError(f"{key} is missing")
    for key, value in recipe.items():
        if not fits(key, value):
            raise AssetError(f"cannot use {key} = {value}")
    if recipe["texture"] not in pictures:
        raise AssetError(f"{recipe['texture']} is not on the sheet of particles")
    if not 1 <= recipe["maxParticles"] <= MOST_PARTICLES:
        raise AssetError(f"maxParticles lies outside 1 to {MOST_PARTICLES}")


def fits(key, value):
    if key in VARYING + PAIRS:
        return isinstance(value, list) and len(value) == 2 and all(map(is_number, value))
    if key == "colors":
        return all(re.fullmatch(r"#[0-9a-f]{6}([0-9a-f]{2})?", color) for color in value)
    return is_number(value) if key in NUMBERS else key in OTHERS


def is_number(value):
    return isinstance(value, (int, float))


def flatten(recipe):
    entries = {}
    for key, value in recipe.items():
        if key in VARYING:
            entries[key], entries[f"{key}Variance"] = value
        elif key in PAIRS:
            entries[f"{key}X"], entries[f"{key}Y"] = value
        else:
            entries[key] = value
    return entries
