#pragma once
// The decoratable areas of the town (the office's front, the house's garden) from
// data/business/decoration.json: every part's variants and every market item as objects with
// their cameras, the DecorationManager holding them, and the decoration panel under the
// interface's main canvas (Canvas path "GameCanvas/DecorationPanel").

#include <string>
#include <vector>

#include <glm/vec3.hpp>

class DecorationManager;
class Transform;

struct DecorationDesign {
    struct View {
        glm::vec3 from{0.0f}, at{0.0f, 0.0f, 1.0f};
        template <class V>
        void Fields(V& v) {
            v("from", from);
            v("at", at);
        }
    };
    struct Variant {
        float price = 0;
        std::string icon;
        std::string shape = "Box";
        glm::vec3 size{1.0f};
        std::string color = "808080";
        template <class V>
        void Fields(V& v) {
            v("price", price);
            v("icon", icon);
            v("shape", shape);
            v("size", size);
            v("color", color);
        }
    };
    struct Part {
        std::string id;
        std::string type = "Model";  // or "Texture"
        glm::vec3 position{0.0f};
        std::vector<std::string> renderers;  // texture parts: objects whose renderer takes the material
        int matID = 0;
        std::vector<Variant> variants;
        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("type", type);
            v("position", position);
            v("renderers", renderers);
            v("matID", matID);
            v("variants", variants);
        }
    };
    struct Room {
        std::string id;
        View view;
        std::vector<Part> parts;
        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("view", view);
            v("parts", parts);
        }
    };
    struct Item {
        std::string name;
        std::string icon;
        float price = 0;
        glm::vec3 position{0.0f};
        std::string shape = "Box";
        glm::vec3 size{1.0f};
        std::string color = "808080";
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("icon", icon);
            v("price", price);
            v("position", position);
            v("shape", shape);
            v("size", size);
            v("color", color);
        }
    };
    struct Area {
        std::string name;
        bool locked = false;
        View view;
        std::vector<Room> rooms;
        std::vector<Item> market;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("locked", locked);
            v("view", view);
            v("rooms", rooms);
            v("market", market);
        }
    };
    std::vector<Area> areas;
    template <class V>
    void Fields(V& v) {
        v("areas", areas);
    }
    // The shipped file; broken or missing, it is logged and nothing can be decorated.
    static DecorationDesign LoadShipped();
};

// The areas and their manager in the world; the area named "House" is the house's.
DecorationManager* BuildTownDecoration(const DecorationDesign& design);
// The panel, under the interface's main canvas (built with the interface).
void BuildDecorationPanel(Transform* canvas);
