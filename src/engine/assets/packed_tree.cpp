/*
 * Decodes CBOR into a JSON tree through a builder that counts the open containers and makes the
 * parser stop when one too many opens.
 */
#include "engine/assets/packed_tree.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Builds the tree as the decoder reads it, and stops it past the deepest level allowed.
class DepthLimitedTree : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DepthLimitedTree(Json& root) : json_sax_dom_parser(root, /*allow_exceptions_=*/true) {}
    bool start_object(std::size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    bool tooDeep() const { return depth_ > kMaxPackedTreeDepth; }

private:
    // After a refusal the count stays above the limit, because the parser stops and no end call
    // lowers it; tooDeep relies on this. With a limit of 256, the 257th nested container is
    // refused before the base class creates it.
    bool Deeper() { return ++depth_ <= kMaxPackedTreeDepth; }
    size_t depth_ = 0;
};

}  // namespace

Json DecodePackedTree(std::span<const uint8_t> bytes) {
    Json tree;
    DepthLimitedTree builder(tree);
    Json::sax_parse(bytes.begin(), bytes.end(), &builder, Json::input_format_t::cbor);
    if (builder.tooDeep())
        throw Json::parse_error::create(
            113, 0, fmt::format("the tree nests more than {} deep", kMaxPackedTreeDepth), nullptr);
    return tree;
}

}  // namespace engine
