#pragma once

#include "ChapterTest.h"

namespace Quenby {

/// Plays rooms of chapter 1.
class M1Test : public ChapterTest {
protected:
    M1Test() : ChapterTest(1) {}
};

}  // namespace Quenby
