// A walk over a record set that puts it back where it stood.
#include "data/SetWalk.h"

namespace data {

int walkAndPutBack(RecordSet& set, WalkFrom from, const std::function<bool(const RecordSet& row)>& each)
{
    const int stood = set.position();
    if (from == WalkFrom::FirstRow)
        set.MoveFirst();
    int walked = 0;
    for (; !set.EOF_(); set.MoveNext()) {
        ++walked;
        if (!each(set))
            break;
    }
    set.MoveTo(stood);
    return walked;
}

} // namespace data
