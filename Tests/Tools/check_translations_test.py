#!/usr/bin/env python3
"""Runs tools/check_translations.py over small catalogues written for each case."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "tools/check_translations.py"


def message(source, translation, comment="", unfinished=False):
    state = ' type="unfinished"' if unfinished else ""
    note = f"<comment>{comment}</comment>" if comment else ""
    return f"<message><source>{source}</source>{note}<translation{state}>{translation}</translation></message>"


def counted(source, forms, comment=""):
    inner = "".join(f"<numerusform>{form}</numerusform>" for form in forms)
    note = f"<comment>{comment}</comment>" if comment else ""
    return f'<message numerus="yes"><source>{source}</source>{note}<translation>{inner}</translation></message>'


def catalogue(language, *messages):
    return (f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}" sourcelanguage="en">'
            f"<context><name>Texts</name>{''.join(messages)}</context></TS>")


ENGLISH = catalogue("en",
                    message("Time to pray %1", "", unfinished=True),
                    counted("%n minutes", ["%n minute", "%n minutes"]),
                    message("Glass", "", unfinished=True))


class CheckTranslationsTest(unittest.TestCase):
    def run_checker(self, files, *options):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in {"kestrivalon_en.ts": ENGLISH, **files}.items():
                pathlib.Path(folder, name).write_text(text, encoding="utf-8")
            result = subprocess.run([sys.executable, str(CHECKER), *options, folder],
                                    capture_output=True, text=True, check=False)
        return result.returncode, result.stdout

    def test_complete_catalogues_pass(self):
        german = catalogue("de", message("Time to pray %1", "Zeit für %1"),
                           counted("%n minutes", ["%n Minute", "%n Minuten"]), message("Glass", "Glass"))
        arabic = catalogue("ar", message("Time to pray %1", "حان وقت %L1"),
                           counted("%n minutes", ["%Ln دقيقة", "%Ln دقيقة", "دقيقتان", "%Ln دقائق", "%Ln دقيقة",
                                                  "%Ln دقيقة"]),
                           message("Glass", "Glass"))
        status, output = self.run_checker({"kestrivalon_de.ts": german, "kestrivalon_ar.ts": arabic})
        self.assertEqual(status, 0, output)

    def test_each_fault_is_reported(self):
        cases = {
            "lost placeholder": (message("Time to pray %1", "Zeit zu beten"), "placeholders [] instead of ['1']"),
            "added placeholder": (message("Time to pray %1", "%1 %2"), "placeholders ['1', '2'] instead of ['1']"),
            "left in English": (message("Time to pray %1", "Time to pray %1"), "same as the English"),
            "unfinished": (message("Time to pray %1", "", unfinished=True), "unfinished"),
            "empty": (message("Time to pray %1", ""), "unfinished"),
        }
        for name, (entry, expected) in cases.items():
            with self.subTest(name):
                german = catalogue("de", entry, counted("%n minutes", ["%n Minute", "%n Minuten"]),
                                   message("Glass", "Glass"))
                status, output = self.run_checker({"kestrivalon_de.ts": german})
                self.assertEqual(status, 1, output)
                self.assertIn(expected, output)

    def test_an_entry_a_language_lacks_is_reported(self):
        german = catalogue("de", message("Time to pray %1", "Zeit für %1"),
                           counted("%n minutes", ["%n Minute", "%n Minuten"]))
        status, output = self.run_checker({"kestrivalon_de.ts": german}, "--pending-new-texts")
        self.assertEqual(status, 1, output)
        self.assertIn('kestrivalon_de.ts: missing: Texts: "Glass"', output)

    def test_hadith_references_stay_but_other_names_with_numbers_do_not(self):
        def german(*entries):
            return catalogue("de", message("Time to pray %1", "Zeit für %1"),
                             counted("%n minutes", ["%n Minute", "%n Minuten"]), message("Glass", "Glass"), *entries)

        references = [message(text, text) for text in ("Bukhari 877", "Abu Dawud 343", "Mishkat 2175", "esc")]
        status, output = self.run_checker({"kestrivalon_de.ts": german(*references)})
        self.assertEqual(status, 0, output)
        for text in ("Khutbah 2", "Bukhari 877 and Muslim"):
            with self.subTest(text):
                status, output = self.run_checker({"kestrivalon_de.ts": german(message(text, text))})
                self.assertEqual(status, 1, output)
                self.assertIn(f'same as the English: Texts: "{text}"', output)

    def test_plural_forms_follow_the_language(self):
        bosnian = catalogue("bs", message("Time to pray %1", "Vrijeme je za %1"),
                            counted("%n minutes", ["%n minuta", "%n minute"]), message("Glass", "Glass"))
        status, output = self.run_checker({"kestrivalon_bs.ts": bosnian})
        self.assertEqual(status, 1, output)
        self.assertIn("2 plural forms instead of 3", output)

    def test_the_arabic_dual_says_two_without_the_number(self):
        def arabic(dual):
            forms = ["%Ln دقيقة", "%Ln دقيقة", dual, "%Ln دقائق", "%Ln دقيقة", "%Ln دقيقة"]
            return catalogue("ar", message("Time to pray %1", "حان وقت %1"), counted("%n minutes", forms),
                             message("Glass", "Glass"))
        status, output = self.run_checker({"kestrivalon_ar.ts": arabic("%Ln دقيقتان")})
        self.assertEqual(status, 1, output)
        self.assertIn("a number in the dual form", output)
        status, output = self.run_checker({"kestrivalon_ar.ts": arabic("دقيقتان")})
        self.assertEqual(status, 0, output)

    def test_an_arabic_count_after_a_preposition_takes_the_genitive(self):
        def arabic(entry):
            minutes = ["%Ln دقيقة", "%Ln دقيقة", "دقيقتان", "%Ln دقائق", "%Ln دقيقة", "%Ln دقيقة"]
            return catalogue("ar", message("Time to pray %1", "حان وقت %1"), counted("%n minutes", minutes),
                             message("Glass", "Glass"), entry)

        after_in = 'Countdown, spoken, after "in" (Fajr in 2 hours)'
        cases = {
            "in the text": (counted("in %n days", ["بعد %Ln يوم", "بعد يوم", "بعد يومان", "بعد %Ln أيام",
                                                   "بعد %Ln يومًا", "بعد %Ln يوم"]),
                            counted("in %n days", ["بعد %Ln يوم", "بعد يوم", "بعد يومين", "بعد %Ln أيام",
                                                   "بعد %Ln يومًا", "بعد %Ln يوم"])),
            "in the sentence the note names": (
                counted("%n hours", ["%Ln ساعة", "ساعة", "ساعتان", "%Ln ساعات", "%Ln ساعة", "%Ln ساعة"], after_in),
                counted("%n hours", ["%Ln ساعة", "ساعة", "ساعتين", "%Ln ساعات", "%Ln ساعة", "%Ln ساعة"], after_in)),
        }
        for name, (nominative, genitive) in cases.items():
            with self.subTest(name):
                status, output = self.run_checker({"kestrivalon_ar.ts": arabic(nominative)})
                self.assertEqual(status, 1, output)
                self.assertIn("a nominative dual after a preposition", output)
                status, output = self.run_checker({"kestrivalon_ar.ts": arabic(genitive)})
                self.assertEqual(status, 0, output)

    def test_a_key_is_named_as_the_languages_keyboards_name_it(self):
        def german(hint):
            return catalogue("de", message("Time to pray %1", "Zeit für %1"),
                             counted("%n minutes", ["%n Minute", "%n Minuten"]), message("Glass", "Glass"),
                             message("Press Return to search.", hint))
        status, output = self.run_checker({"kestrivalon_de.ts": german("Drücken Sie Return, um zu suchen.")})
        self.assertEqual(status, 1, output)
        self.assertIn("an English key name", output)
        status, output = self.run_checker({"kestrivalon_de.ts": german("Drücken Sie die Eingabetaste, um zu suchen.")})
        self.assertEqual(status, 0, output)

    def test_a_text_no_language_has_translated_is_pending_only_when_asked(self):
        new_text = message("Prayed", "", unfinished=True)
        german = catalogue("de", message("Time to pray %1", "Zeit für %1"), new_text,
                           counted("%n minutes", ["%n Minute", "%n Minuten"]), message("Glass", "Glass"))
        french = catalogue("fr", message("Time to pray %1", "L’heure de %1"), new_text,
                           counted("%n minutes", ["%n minute", "%n minutes"]), message("Glass", "Glass"))
        files = {"kestrivalon_de.ts": german, "kestrivalon_fr.ts": french}
        self.assertEqual(self.run_checker(files)[0], 1)
        status, output = self.run_checker(files, "--pending-new-texts")
        self.assertEqual(status, 0, output)
        self.assertIn("1 new texts not yet translated", output)

        # Once one language has it, the language that lags behind is a problem again.
        files["kestrivalon_fr.ts"] = french.replace(new_text, message("Prayed", "Prié"))
        status, output = self.run_checker(files, "--pending-new-texts")
        self.assertEqual(status, 1, output)
        self.assertIn('kestrivalon_de.ts: unfinished: Texts: "Prayed"', output)

    def test_unreadable_catalogue(self):
        status, _ = self.run_checker({"kestrivalon_de.ts": "<TS"})
        self.assertEqual(status, 2)


if __name__ == "__main__":
    unittest.main()
