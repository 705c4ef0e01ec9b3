#pragma once

// Every value of an On-Demand document visited once: strings unescaped, numbers converted, keys read. This is
// the least a codec driven by that reader would pay for the parse. The reader is compiled for one processor
// family, that of the including file's compiler flags, so each includer names a namespace of its own.

#include <string_view>

#include <simdjson.h>

namespace Q27_ON_DEMAND_VISIT {

inline simdjson::error_code VisitValue(simdjson::ondemand::value Value, std::size_t &Sink);

inline simdjson::error_code VisitObject(simdjson::ondemand::object Object, std::size_t &Sink)
{
    for (auto field : Object) {
        std::string_view key;
        if (auto error = field.unescaped_key().get(key))
            return error;
        Sink += key.size();
        simdjson::ondemand::value value;
        if (auto error = field.value().get(value))
            return error;
        if (auto error = VisitValue(value, Sink))
            return error;
    }
    return simdjson::SUCCESS;
}

inline simdjson::error_code VisitValue(simdjson::ondemand::value Value, std::size_t &Sink)
{
    simdjson::ondemand::json_type type;
    if (auto error = Value.type().get(type))
        return error;
    switch (type) {
    case simdjson::ondemand::json_type::object: {
        simdjson::ondemand::object object;
        if (auto error = Value.get_object().get(object))
            return error;
        return VisitObject(object, Sink);
    }
    case simdjson::ondemand::json_type::array: {
        simdjson::ondemand::array array;
        if (auto error = Value.get_array().get(array))
            return error;
        for (auto element : array) {
            simdjson::ondemand::value value;
            if (auto error = element.get(value))
                return error;
            if (auto error = VisitValue(value, Sink))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case simdjson::ondemand::json_type::string: {
        std::string_view text;
        if (auto error = Value.get_string().get(text))
            return error;
        Sink += text.size();
        return simdjson::SUCCESS;
    }
    case simdjson::ondemand::json_type::number: {
        simdjson::ondemand::number number;
        if (auto error = Value.get_number().get(number))
            return error;
        Sink += number.is_double() ? std::size_t(number.get_double() != 0) : std::size_t(number.get_int64() & 1);
        return simdjson::SUCCESS;
    }
    case simdjson::ondemand::json_type::boolean: {
        bool flag = false;
        if (auto error = Value.get_bool().get(flag))
            return error;
        Sink += flag;
        return simdjson::SUCCESS;
    }
    case simdjson::ondemand::json_type::null:
        Sink += Value.is_null();
        return simdjson::SUCCESS;
    }
    return simdjson::INCORRECT_TYPE;
}

// Visits the whole document of a padded text whose root is an object; false when it cannot be read.
inline bool VisitDocument(simdjson::ondemand::parser &Parser, const simdjson::padded_string &Text, std::size_t &Sink)
{
    simdjson::ondemand::document document;
    simdjson::ondemand::object root;
    return !Parser.iterate(Text).get(document) && !document.get_object().get(root) && !VisitObject(root, Sink);
}

} // namespace Q27_ON_DEMAND_VISIT
