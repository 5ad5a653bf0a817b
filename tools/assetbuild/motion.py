"""Turns a rig's poses and motions into the timelines of an animation.

A track is what one timeline drives: a bone's or slot's name with a channel, such as ("head", "rotate").
"""

from typing import NamedTuple

from .jobs import AssetError
from .rig import look_up, sides

CURVES = {"ease": [0.42, 0, 0.58, 1], "in": [0.42, 0, 1, 1], "out": [0, 0, 0.58, 1], "linear": None}
NEUTRAL = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}


class Key(NamedTuple):
    time: float
    value: tuple | str | None  # a bone's numbers, or a slot's attachment
    curve: str = "ease"  # of the way to this key


def animation(rig, name):
    """The animation as the skeleton data holds it."""
    try:
        duration = _setting(rig, name, "duration")
        if duration is None:
            raise AssetError("it has no duration")
        timelines = _timelines(rig, name, duration)
    except AssetError as error:
        raise AssetError(f"{name}: {error}") from error
    result = {"name": name, "duration": duration, "bones": {}, "slots": {}}
    for (target, channel), keys in timelines.items():
        if channel == "show":
            result["slots"][target] = {"attachment": [{"time": key.time, "name": key.value} for key in keys]}
        else:
            result["bones"].setdefault(target, {})[channel] = _bone_keys(rig, channel, keys)
    return result


def _timelines(rig, name, duration):
    pose = _pose(rig, _setting(rig, name, "pose"))
    start = _pose(rig, _setting(rig, name, "start") or _setting(rig, name, "pose"))
    moved = _tracks(rig, name, duration)
    timelines = {}
    for track in start | pose | moved:
        rest = pose.get(track, _setup(rig, track))
        keys = [key._replace(value=_on_top(track[1], rest, key.value)) for key in moved.get(track, [])]
        timelines[track] = _closed(keys, start.get(track, _setup(rig, track)), rest, duration)
    for follower, bone in rig.bones.items():
        for leader, share in bone.follows.items():
            look_up(rig.bones, leader, "bone")
            if keys := timelines.get((leader, "rotate")):
                followed = [key._replace(value=(key.value[0] * share,)) for key in keys]
                timelines.setdefault((follower, "rotate"), followed)
    return timelines


def _setting(rig, name, setting):
    """A motion's own setting, or else that of the first motion it is made with."""
    motion = look_up(rig.motions, name, "motion")
    if setting in motion or "with" not in motion:
        return motion.get(setting)
    return _setting(rig, motion["with"][0], setting)


def _pose(rig, name):
    entries = _entries(look_up(rig.poses, name, "pose")) if name else []
    return {track: _value(rig, track, text) for track, text in entries}


def _tracks(rig, name, duration):
    """A motion's keys by track, laid over those of the motions it is made with."""
    motion = look_up(rig.motions, name, "motion")
    tracks = {}
    for other in motion.get("with", []):
        tracks |= _tracks(rig, other, duration)
    for track, text in _entries(motion):
        keys = _parse(rig, track, text)
        if "period" in motion:
            keys = _repeated(keys, _setup(rig, track), motion["period"], duration)
        tracks[track] = keys
    return tracks


def _entries(table):
    for pattern, channels in table.items():
        if isinstance(channels, dict):
            for target, _, _ in sides(pattern):
                for channel, text in channels.items():
                    yield (target, channel), text


def _parse(rig, track, text):
    keys, curve = [], "ease"
    for word in text.split():
        if word in CURVES:
            curve = word
            continue
        time, _, value = word.partition(":")
        keys.append(Key(_number(time), _value(rig, track, value), curve))
        curve = "ease"
    return keys


def _value(rig, track, text):
    target, channel = track
    if channel == "show":
        return rig.attach(text, look_up(rig.slots, target, "slot").side)
    first, *others = numbers = [_number(number) for number in text.split(",")]
    if len(numbers) != len(look_up(NEUTRAL, channel, "channel")):
        raise AssetError(f"{text} is no value for {target}.{channel}")
    side = look_up(rig.bones, target, "bone").side
    return (first if channel == "scale" else side * first, *others)


def _number(text):
    try:
        return float(text)
    except ValueError as error:
        raise AssetError(f'"{text}" is not a number') from error


def _setup(rig, track):
    target, channel = track
    return rig.slots[target].attachment if channel == "show" else NEUTRAL[channel]


def _on_top(channel, rest, value):
    if channel == "show":
        return value
    return tuple(a * b if channel == "scale" else a + b for a, b in zip(rest, value))


def _closed(keys, first, last, duration):
    """The keys, with one at the start and one at the end wherever they lack it."""
    if not keys or keys[0].time > 0:
        keys = [Key(0, first), *keys]
    if keys[-1].time < duration:
        keys = [*keys, Key(duration, last)]
    if keys[-1].time > duration or any(a.time >= b.time for a, b in zip(keys, keys[1:])):
        raise AssetError(f"the keys at {[key.time for key in keys]} do not run in order from 0 to {duration}")
    return keys


def _repeated(keys, neutral, period, duration):
    """A cycle's keys, stretched so that a whole number of cycles fills the duration."""
    first, *others = _closed(keys, neutral, neutral, period)
    count = max(1, round(duration / period))
    return [first] + [
        key._replace(time=round((cycle + key.time / period) * duration / count, 4))
        for cycle in range(count)
        for key in others
    ]


def _bone_keys(rig, channel, keys):
    fields = ("angle",) if channel == "rotate" else ("x", "y")
    unit = rig.size if channel == "translate" else 1
    result = [{"time": key.time, **{f: round(v * unit, 3) for f, v in zip(fields, key.value)}} for key in keys]
    for entry, following in zip(result, keys[1:]):
        if CURVES[following.curve]:
            entry["curve"] = CURVES[following.curve]
    return result
