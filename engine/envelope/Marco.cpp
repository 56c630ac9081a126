#include "engine/envelope/Marco.h"
