/*
 * Creates liveness cells in object_memory storage, each with its object as first holder, and
 * destroys them before releasing that storage.
 */
#include "platform/engine/ref.h"

#include <new>

#include "platform/engine/object_memory.h"

namespace bc {

CellShare CellShare::fresh(Object* target) {
    CellShare s;
    s.cell_ = new (object_memory::allocate(sizeof(LifeCell))) LifeCell{target};
    return s;
}

void CellShare::free(LifeCell* cell) {
    cell->~LifeCell();
    object_memory::release(cell, sizeof(LifeCell));
}

}  // namespace bc
