// Short names for the text constants of each part of the story, as the tests' tables
// write them: ch2::kSp1Phrase, ev::..., pro::....
#pragma once

#include "script/text/chapter1.h"
#include "script/text/chapter2.h"
#include "script/text/chapter3.h"
#include "script/text/chapter4.h"
#include "script/text/chapter5.h"
#include "script/text/chapter6.h"
#include "script/text/events.h"
#include "script/text/prologue.h"

namespace coord::testing {

namespace ch1 = coord::text::chapter1;
namespace ch2 = coord::text::chapter2;
namespace ch3 = coord::text::chapter3;
namespace ch4 = coord::text::chapter4;
namespace ch5 = coord::text::chapter5;
namespace ch6 = coord::text::chapter6;
namespace ev = coord::text::events;
namespace pro = coord::text::prologue;

}  // namespace coord::testing
