#include <fmt/format.h>

// Debian's libfmt was built by gcc, which gives this one function another symbol than clang 14 asks for.
template void fmt::detail::vformat_to<char>(fmt::detail::buffer<char>&, fmt::string_view, fmt::format_args,
                                            fmt::detail::locale_ref);
