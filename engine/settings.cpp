#include "settings.h"

namespace orvel {

CalcSettings calcSettings;

}  // namespace orvel
