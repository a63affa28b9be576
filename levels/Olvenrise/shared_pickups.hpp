#pragma once
// Pickup classes that later board levels name for their items of the same
// name and use unchanged. They are kept apart from the rest of Olvenrise so
// that they can move into engine/board's shared classes as they are.
#include "board/roles.hpp"
#include "ql/module.hpp"

namespace olvenrise {

class Symbol3copy3_69 : public board::Pickup {
public:
    Symbol3copy3_69() : Pickup("s1") {}
};
class Symbol3copy4_93 : public board::Pickup {
public:
    Symbol3copy4_93() : Pickup("s2") {}
};
class Symbol3copy5_94 : public board::Pickup {
public:
    Symbol3copy5_94() : Pickup("s3") {}
};
class Symbol7copy_56 : public board::Pickup {
public:
    Symbol7copy_56() : Pickup("l1") {}
};
class Symbol7copy2_55 : public board::Pickup {
public:
    Symbol7copy2_55() : Pickup("l2") {}
};
class Symbol8copy2_86 : public board::Pickup {
public:
    Symbol8copy2_86() : Pickup("n1") {}
};
class Symbol9_58 : public board::Pickup {
public:
    Symbol9_58() : Pickup("hammer") {}
};
class Symbol19_78 : public board::Pickup {
public:
    Symbol19_78() : Pickup("stick") {}
};

inline void registerSharedPickups(ql::ModuleDef& def) {
    def.cls<Symbol3copy3_69>("Symbol3copy3_69");
    def.cls<Symbol3copy4_93>("Symbol3copy4_93");
    def.cls<Symbol3copy5_94>("Symbol3copy5_94");
    def.cls<Symbol7copy_56>("Symbol7copy_56");
    def.cls<Symbol7copy2_55>("Symbol7copy2_55");
    def.cls<Symbol8copy2_86>("Symbol8copy2_86");
    def.cls<Symbol9_58>("Symbol9_58");
    def.cls<Symbol19_78>("Symbol19_78");
}

}  // namespace olvenrise
