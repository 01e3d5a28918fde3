#pragma once
// The one object of its type that the program installs at start-up and the
// code reaches it by: a link to a window above in the folder order.

namespace plat {

template <class T>
T& installed()
{
    static T value;
    return value;
}

} // namespace plat
