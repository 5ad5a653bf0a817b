"""How pictures and the characters' atlas pages are drawn, and that one which comes out empty stops the build."""

import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild import jobs, png, skeletons
from assetbuild.jobs import AssetError
from assetbuild.pictures import picture_job


def document(width, height, drawing):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="0 0 {width} {height}">{drawing}</svg>').encode()


RED = document(10, 6, '<rect width="10" height="6" fill="#f00"/>')
BLUE_DOT = document(8, 8, '<circle cx="4" cy="4" r="4" fill="#00f"/>')
NOTHING = document(8, 8, '<rect width="8" height="8" fill="#0f0" opacity="0"/>')


def region(name, picture, x, y):
    width, height = (int(picture.split(b'"')[index]) for index in (3, 5))
    return skeletons.Region(name, [0, 0, width, height], width, height, picture, x, y)


class PicturesTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name)

    def build(self, *wanted):
        jobs.run(list(wanted), self.folder / "out", self.folder / "cache", at_once=2)
        return {job.name: png.decode((self.folder / "out" / job.name).read_bytes()) for job in wanted}

    def test_each_part_lies_on_the_page_where_its_atlas_says(self):
        parts = [region("box", RED, 8, 8), region("dot", BLUE_DOT, 26, 8)]
        page = self.build(skeletons._page_job("Page.png", parts, 24))["Page.png"]
        self.assertEqual((page.width, page.height), (skeletons.PAGE_WIDTH, 24))

        def pixel(x, y):
            return bytes(page.pixels[4 * (y * page.width + x) : 4 * (y * page.width + x) + 4])

        red, blue, nothing = b"\xff\0\0\xff", b"\0\0\xff\xff", b"\0\0\0\0"
        self.assertEqual([pixel(8, 8), pixel(17, 13), pixel(30, 12)], [red, red, blue])
        self.assertEqual([pixel(7, 8), pixel(18, 8), pixel(26, 8), pixel(30, 16)], [nothing] * 4)
        self.assertEqual(page.visible(), 60 + self.build(picture_job("Dot.png", BLUE_DOT))["Dot.png"].visible())

    def test_what_comes_out_emptier_than_it_was_drawn_stops_the_build_and_is_named(self):
        cases = {
            "a picture with nothing on it": (picture_job("Empty.png", NOTHING), "^Empty.png: came out blank"),
            "a part with nothing on it": (
                skeletons._page_job("Dog.png", [region("box", RED, 8, 8), region("tail", NOTHING, 30, 8)], 24),
                "^Dog.png: the part tail: came out blank",
            ),
            "parts that cover each other": (
                skeletons._page_job("Girl.png", [region("box", RED, 8, 8), region("dot", BLUE_DOT, 12, 8)], 24),
                r"^Girl.png: the page holds \d+ of the \d+ pixels that its parts drew",
            ),
        }
        for case, (job, message) in cases.items():
            with self.subTest(case), self.assertRaisesRegex(AssetError, message):
                self.build(job)
            self.assertFalse((self.folder / "out" / job.name).exists())

    def test_the_characters_pages_are_as_full_as_their_parts(self):
        pages = [job for job in skeletons.collect(PROJECT / "assets" / "skeletons") if job.name.endswith(".png")]
        self.assertEqual(sorted(job.name for job in pages),
                         ["Dog.png", "Doll_House_Girl.png", "Girl.png", "giirl2.png"])
        for name, page in self.build(*pages).items():
            with self.subTest(name):
                self.assertGreater(page.visible(), page.width * page.height // 10)


if __name__ == "__main__":
    unittest.main()
