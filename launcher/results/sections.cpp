#include "sections.h"
