// What the character-line and outing tests share: the log capture and row lengths.
#pragma once

#include "tests/log_capture.h"
#include "tests/text_measure.h"
