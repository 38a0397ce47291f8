#include "automation/registry.hpp"

Registry& Registry::instance() {
    static Registry r;
    return r;
}

json Registry::get(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) throw RegistryError("unknown field " + name);
    return it->second.get();
}

void Registry::set(const std::string& name, const json& value) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) throw RegistryError("unknown field " + name);
    if (!it->second.set) throw RegistryError(name + " cannot be set");
    it->second.set(value);
}

json Registry::invoke(const std::string& name, const json& args, const json& select) const {
    auto it = calls_.find(name);
    if (it == calls_.end()) throw RegistryError("unknown target " + name);
    return it->second(args, select);
}

std::vector<Node*> Registry::nodes(const std::string& name) const {
    auto it = nodes_.find(name);
    if (it == nodes_.end()) throw RegistryError("unknown node field " + name);
    return it->second();
}

json Registry::fieldsOf(Node& n) const {
    json out = json::object();
    for (auto& f : component_fields_) {
        json part = f(n);
        if (part.is_object()) out.update(part);
    }
    return out;
}

json Registry::stateOf(const std::string& prefix) const {
    json out = json::object();
    std::string dotted = prefix + ".";
    for (auto& [name, f] : fields_) {
        if (name.rfind(dotted, 0) != 0 || !f.get) continue;
        try {
            out[name.substr(dotted.size())] = f.get();
        } catch (const RegistryError&) {
            // A controller that is not in the scene has no instance fields to report.
        }
    }
    return out;
}
