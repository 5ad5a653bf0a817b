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


if __name__ == "__main__":
    unittest.main()
