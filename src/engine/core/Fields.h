#pragma once

#include <boost/describe/class.hpp>

// Lists the fields of a struct that are read from and written to JSON, in their order.
#define FIELDS(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__)) static_assert(true)

// The same for a struct that also has the fields of its base.
#define DERIVED_FIELDS(Type, Base, ...) \
    BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__)) static_assert(true)

class JsonIn;
