#pragma once
// Collects the XML printer's output into a text.
#include <pugixml.hpp>
#include <string>

class xml_string_writer : public pugi::xml_writer {
  public:
    void write(const void* data, size_t size) override;

    std::string result;
};
