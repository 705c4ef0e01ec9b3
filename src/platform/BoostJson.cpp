// Boost.JSON's compiled part, once for the whole program (see src/CMakeLists.txt).
#include <boost/json/src.hpp>
