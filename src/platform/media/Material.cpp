/*
 * Reads a material element into a new Material, putting each child into floats or textures by its
 * tag and failing on a different one.
 */
#include "platform/media/Material.h"

#include "platform/scene/Fields.h"

namespace velmor {

void ParseField(MaterialPtr& field, const TemplateElement& source) {
    field = std::make_shared<Material>();
    for (const TemplateElement& entry : source.children) {
        // The name becomes the tag, which is the key below: Width with 2 fills the float "Width".
        const TemplateElement value = entry.Leaf(entry.Get("name"), entry.Get("value"));
        if (entry.tag == "float") {
            ParseField(field->floats[value.tag], value);
        } else if (entry.tag == "texture") {
            ParseField(field->textures[value.tag], value);
        } else {
            entry.Fail("a material holds <float> and <texture> entries");
        }
    }
}

}  // namespace velmor
