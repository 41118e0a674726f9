#pragma once

#include "drill/drillmethod.h"
#include "drill/numberslanguage.h"

// The names of 0..100 in a language, as a learner of that language is asked them.
// English gives the built-in names; the others are ICU's counting names, made when the
// program was built. The names live as long as the program.
[[nodiscard]] NumberNames spelledNames(NumbersLanguage language);
