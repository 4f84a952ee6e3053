#include "mdwriter/mdwriter.h"
