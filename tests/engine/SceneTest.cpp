#include "support/WorldTest.h"
