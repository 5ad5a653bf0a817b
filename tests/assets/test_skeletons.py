"""How rigs become timelines, and that the characters have what the game asks of them."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild import skeletons
from assetbuild.jobs import AssetError
from assetbuild.motion import animation
from assetbuild.rig import Rig

RIG = """
[bones]
root = {}
"arm*" = { on = "root" }
[poses.raised]
"arm*".rotate = "40"
[motions.flap]
period = 0.9
"arm*".rotate = "0.45:10"
[animations.Test]
duration = 2
"""
MENU = "Idle Idle_EB Idle_Left Idle_Right Idle_Down Tap Tap_2"
NAMES = {
    "Girl": {"animations": MENU},
    "giirl2": {"animations": MENU},
    "Dog": {"animations": "Idle Idle_EB Left Right Up Down Happy_EB Barking", "bones": "root bone25 bone28 face"},
    "Doll_House_Girl": {
        "animations": "Cheers Cheers_Idle Teddy_Walk_EB Idle_Teddy Idle_Teddy_EB Taddy_Left Taddy_Right Taddy_Down"
                      " FlowerPot_Sad FlowerPot_Sad_EB FlowerPot_Happy",
        "slots": "Teddy-1 Teddy-2 Flower_Pot",
    },
}
MENU_CHAINS = "Idle>Idle_EB Idle_EB>Idle_Left Idle_Left>Idle Idle_Right>Idle Idle_Down>Idle Tap>Idle_EB Tap_2>Idle_EB"
# What the game plays after each animation, so that one must end where the next begins.
CHAINS = {
    "Girl": MENU_CHAINS,
    "giirl2": MENU_CHAINS,
    "Dog": "Idle>Idle Idle>Idle_EB Idle_EB>Idle Left>Idle Right>Idle Up>Idle Down>Idle Barking>Idle_EB Happy_EB>Happy_EB",
    "Doll_House_Girl": "Cheers>Cheers_Idle Cheers_Idle>Cheers_Idle Teddy_Walk_EB>Teddy_Walk_EB Teddy_Walk_EB>Idle_Teddy"
                       " Idle_Teddy>Idle_Teddy_EB Idle_Teddy_EB>Taddy_Left Taddy_Left>Idle_Teddy Taddy_Right>Idle_Teddy"
                       " Taddy_Down>Idle_Teddy FlowerPot_Sad>FlowerPot_Sad_EB FlowerPot_Sad_EB>FlowerPot_Sad"
                       " FlowerPot_Happy>FlowerPot_Sad",
}


def ends(data, name):
    """An animation's first and last pose: each bone's values and each slot's attachment."""
    found = next(entry for entry in data["animations"] if entry["name"] == name)
    setup = {slot["name"]: slot.get("attachment") for slot in data["slots"]}
    first, last = dict(setup), dict(setup)
    for slot, timelines in found["slots"].items():
        first[slot], last[slot] = timelines["attachment"][0]["name"], timelines["attachment"][-1]["name"]
    for bone, channels in found["bones"].items():
        for channel, keys in channels.items():
            values = [[value for field, value in key.items() if field not in ("time", "curve")] for key in keys]
            first[bone, channel], last[bone, channel] = values[0], values[-1]
    return first, last


def differences(before, after):
    neutral = {"rotate": [0], "translate": [0, 0], "scale": [1, 1]}
    result = []
    for track in before.keys() | after.keys():
        a = before.get(track, neutral.get(track[1]) if isinstance(track, tuple) else None)
        b = after.get(track, neutral.get(track[1]) if isinstance(track, tuple) else None)
        if isinstance(a, list) and isinstance(b, list):
            tolerance = 0.01 if track[1] == "scale" else 0.5
            if any(abs(x - y) > tolerance for x, y in zip(a, b)):
                result.append((track, a, b))
        elif a != b:
            result.append((track, a, b))
    return result


def animate(lines):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "rig.toml"
        path.write_text(RIG + lines)
        return animation(Rig(path), "Test")


class SkeletonsTest(unittest.TestCase):
    def test_a_cycle_fills_the_animation_on_top_of_its_pose_and_mirrors_on_the_left(self):
        bones = animate('pose = "raised"\nwith = ["flap"]')["bones"]
        for name, side in (("armR", 1), ("armL", -1)):
            self.assertEqual([(key["time"], side * key["angle"]) for key in bones[name]["rotate"]],
                             [(0, 40), (0.5, 50), (1, 40), (1.5, 50), (2, 40)])

    def test_slips_in_a_motion_are_reported(self):
        for line in ('leg.rotate = "1:5"', 'root.spin = "1:5"', 'root.scale = "1:5"', 'root.rotate = "1:x"',
                     'root.rotate = "3:5"', 'root.rotate = "1:5 0.5:0"', 'with = ["fly"]', 'pose = "lying"'):
            with self.subTest(line), self.assertRaises(AssetError):
                animate(line)

    def test_the_characters_have_every_name_that_the_game_uses(self):
        files = {job.name: job.recipe for job in skeletons.collect(PROJECT / "assets" / "skeletons")}
        for character, wanted in NAMES.items():
            data = json.loads(files[f"{character}.json"])
            for kind, names in wanted.items():
                self.assertEqual(set(names.split()) - {entry["name"] for entry in data[kind]}, set(), character)

    def test_each_animation_ends_where_the_next_begins(self):
        files = {job.name: job.recipe for job in skeletons.collect(PROJECT / "assets" / "skeletons")}
        for character, chains in CHAINS.items():
            data = json.loads(files[f"{character}.json"])
            for chain in chains.split():
                before, after = chain.split(">")
                with self.subTest(character=character, chain=chain):
                    self.assertEqual(differences(ends(data, before)[1], ends(data, after)[0]), [])


if __name__ == "__main__":
    unittest.main()
