// Finds objects by name or by a path of names ("Panel/StartRaceButton"): the last name is the
// object's, the earlier ones its ancestors in order, not necessarily adjacent. Of several
// matches the first active one in search order wins, else the first inactive one.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

GameObject* FindObjectByPath(std::string_view path);
// "Root/Child/Leaf" for messages and dumps.
std::string PathOf(const GameObject& object);

}  // namespace engine
