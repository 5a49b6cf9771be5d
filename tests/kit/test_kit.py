"""The drawing kit keeps its side of the contract with the content compiler."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

from kit import Closeup, Room, crate, desk, items  # noqa: E402


def layers(svg):
    return {group.get("id"): group for group in ElementTree.fromstring(svg).findall("{*}g")}


def run(script, hash_seed):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, "-B", "-m", "kit", script, folder], check=True,
                       env={**os.environ, "PYTHONPATH": str(CONTENT), "PYTHONHASHSEED": hash_seed})
        return {path.name: path.read_text() for path in Path(folder).iterdir()}


class KitTest(unittest.TestCase):
    def test_examples_are_whole_and_repeatable(self):
        for script in sorted((CONTENT / "kit/examples").glob("*.py")):
            with self.subTest(script.name):
                drawings = run(script, "1")
                self.assertTrue(drawings)
                self.assertTrue(drawings == run(script, "2"))
                for svg in drawings.values():
                    self.assertTrue(layers(svg))
                    self.assertEqual(set(re.findall(r"url\(#(\w+)\)", svg)) - set(re.findall(r'id="(\w+)"', svg)), set())

    def test_a_thing_on_a_prop_goes_to_its_own_layer_and_can_be_tapped(self):
        d = Room("layers")
        top = desk(d, 0, 4).top
        with d.layer("key", hidden=True):
            items.key(top.fit(0, .3, .1))
        crate(d, 50, 4)
        groups = layers(d.svg())
        self.assertEqual(list(groups), ["backdrop", "key", "finish"])
        self.assertEqual(groups["key"].get("data-hidden"), "1")
        x, y, w, h = map(float, groups["key"].get("data-hit").split())
        self.assertEqual((w, h), (60, 60))
        self.assertAlmostEqual(x + w / 2, top.px(0, .3)[0], delta=2)
        self.assertAlmostEqual(y + h / 2, top.px(0, .3)[1], delta=2)

    def test_a_small_thing_is_tapped_inside_the_screen_and_by_what_shows_through_its_clip(self):
        d = Closeup("edges")
        with d.layer("hook"):
            d.rect(628, 300, 10, 20, "#fff")
        with d.layer("half"):
            with d.clip([(100, 100), (300, 100), (300, 200), (100, 200)]):
                d.rect(100, 150, 200, 200, "#fff")
        groups = layers(d.svg())
        self.assertEqual(list(map(float, groups["hook"].get("data-hit").split())), [580, 280, 60, 60])
        self.assertEqual(list(map(float, groups["half"].get("data-hit").split())), [100, 145, 200, 60], "50 of it shows, grown to 60")

    def test_mistakes_are_refused(self):
        d = Closeup("mistakes")
        d.place("slot", 100, 100, 60)
        for mistake in (lambda: Closeup("mistakes"), lambda: d.place("slot", 0, 0, 60), lambda: d.emblem("mooon", 0, 0, 20),
                        lambda: d.rect(0, 0, 9, 9, "#fff", "velvet"), lambda: d.line("M0 0L5")):
            self.assertRaises(ValueError, mistake)


if __name__ == "__main__":
    unittest.main()
