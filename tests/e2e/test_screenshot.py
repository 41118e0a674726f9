"""The screenshot the software centre shows (the metainfo's) is the program as it looks now.

The test takes it afresh into TALLYBIRD_SCREENSHOT_DIR: the main window with the Learn Name
and Number screen at the number 7. The committed copy must match it; after a change of the
program's looks, `make screenshot` takes it again and puts it in place.
"""

import os
import re
import subprocess
import unittest

from tallybird_e2e import MainWindowTestCase

SCREENSHOT_DIR = os.environ.get("TALLYBIRD_SCREENSHOT_DIR", "")
COMMITTED = os.environ.get("TALLYBIRD_STORE_SCREENSHOT", "")
METAINFO = os.environ.get("TALLYBIRD_METAINFO", "")
# Small rendering differences pass (a font hinted a little differently); another screen, another
# number or a moved control does not.
MOST_DIFFERING_PIXELS = 0.01


def image_size(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    return tuple(int(v) for v in out.stdout.split())


def differing_pixels(first, second):
    """How many pixels of two pictures of one size differ by more than a tenth of the colour range."""
    out = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", first, second, "null:"],
                         capture_output=True, text=True)
    if out.returncode > 1:
        raise AssertionError(f"compare failed: {out.stderr}")
    return int(float(out.stderr.split()[0]))


class StoreScreenshotTest(MainWindowTestCase):
    def test_the_committed_screenshot_shows_the_program_as_it_is(self):
        if not SCREENSHOT_DIR or not COMMITTED or not METAINFO:
            raise AssertionError("TALLYBIRD_SCREENSHOT_DIR, TALLYBIRD_STORE_SCREENSHOT and TALLYBIRD_METAINFO "
                                 "must name where the screenshots and the metainfo are")
        program = self.program
        drill, number = program.learn_name_and_number_at(7)
        program.find("label", "Name seven", root=drill)
        os.makedirs(SCREENSHOT_DIR, exist_ok=True)
        fresh = os.path.join(SCREENSHOT_DIR, os.path.basename(COMMITTED))
        # The pointer rests in a corner, away from anything it could hide or highlight.
        subprocess.run(["xdotool", "mousemove", "--sync", "1279", "1023"], check=True)
        subprocess.run(["import", "-window", "root", fresh], check=True)
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Learn Name &  Number")
        self.exit_and_check_files("taking the screenshot")

        refresh = f"take it again with `make screenshot` (the fresh one is {fresh})"
        self.assertTrue(os.path.isfile(COMMITTED), f"no committed screenshot at {COMMITTED}: {refresh}")
        size = image_size(fresh)
        self.assertEqual(image_size(COMMITTED), size, f"the committed screenshot has another size: {refresh}")
        with open(METAINFO) as f:
            metainfo = f.read()
        declared = re.search(r'<image type="source" width="(\d+)" height="(\d+)">', metainfo)
        self.assertIsNotNone(declared, "the metainfo declares no source screenshot with its size")
        # Its caption says what this test shows: the screen, the number and its name.
        caption = re.search(r"<caption>([^<]*)</caption>", metainfo)
        self.assertIsNotNone(caption, "the screenshot has no caption")
        for shown in ("Learn Name and Number", "7", "seven"):
            self.assertIn(shown, caption.group(1), "the caption does not say what the screenshot shows")
        self.assertEqual(tuple(int(v) for v in declared.groups()), size, "the metainfo declares another size")
        differing = differing_pixels(fresh, COMMITTED)
        self.assertLessEqual(differing, MOST_DIFFERING_PIXELS * size[0] * size[1],
                             f"{differing} pixels differ from the committed screenshot: {refresh}")


if __name__ == "__main__":
    unittest.main()
