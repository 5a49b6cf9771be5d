#include "phone/PhoneTest.h"
