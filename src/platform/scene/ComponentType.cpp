/*
 * Finds component classes by name and reads or copies their fields through byte offsets.
 * `FieldCollector` takes the offsets from one sample, and `Read` and `Copy` apply them to other
 * instances, so the component passed must be of the class described.
 */
#include "platform/scene/ComponentType.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace velmor {
namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
    // Key and pointer both refer into `type`, so it must outlive the registry, as the statics in
    // `Of` do. A name registered again finds the later type.
    Registry()[type.name] = &type;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void ComponentType::Read(Component& component, const TemplateElement& source, const FieldScope& scope) const {
    for (const TemplateElement& member : source.Members()) {
        const auto field = std::ranges::find(fields, member.tag, &Field::name);
        if (field == fields.end()) member.Fail(fmt::format("{} has no field \"{}\"", name, member.tag));
        field->read(field->In(component), member, scope);
    }
}

void ComponentType::Copy(Component& from, Component& to, const CopyMap& copies) const {
    for (const Field& field : fields) field.copy(field.In(from), field.In(to), copies);
}

void ComponentType::FieldCollector::Add(std::string name, const void* member, decltype(Field::read) read,
                                        decltype(Field::copy) copy) {
    if (name.starts_with('_')) name.erase(0, 1);
    // A member 40 bytes past the sample's `Component` part gets offset 40, which `Field::In` adds
    // to another component's address.
    const auto offset = static_cast<const char*>(member) - reinterpret_cast<const char*>(&sample);
    fields.push_back({std::move(name), offset, read, copy});
}

}  // namespace velmor
