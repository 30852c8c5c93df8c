#include "platform/engine/ref.h"

namespace bc {

void CellShare::free(LifeCell* cell) {
    delete cell;
}

}  // namespace bc
