#pragma once

#include "data/tables.h"
#include "drill/drillmethod.h"
#include "drill/numberslanguage.h"

// The names of 0..100 in a language, as a learner of that language is asked them.
// English gives the built-in names; the others are ICU's counting names, made when the
// program was built. The names live as long as the program.
[[nodiscard]] NumberNames spelledNames(NumbersLanguage language);

// Each language's names as the learner's screens show them: English from `english` (the
// name file's), the others spelled. `english` must outlive the result.
[[nodiscard]] NamesOf namesWithEnglish(const NameTable& english);
