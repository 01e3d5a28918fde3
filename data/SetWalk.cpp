// A walk over a record set that puts it back where it stood.
#include "data/SetWalk.h"

namespace data {

Read<int> walkAndPutBack(RecordSet& set, WalkFrom from, const std::function<bool(const RecordSet& row)>& each)
{
    const int stood = set.position();
    if (from == WalkFrom::FirstRow)
        set.MoveFirst();
    int walked = 0;
    bool refused = false;
    for (; !set.EOF_() || set.readRefused(); set.MoveNext()) {
        if (set.readRefused() || set.rowUnread()) {
            refused = true;
            break;
        }
        ++walked;
        if (!each(set))
            break;
    }
    set.MoveTo(stood);
    if (refused)
        return {};
    return walked;
}

} // namespace data
