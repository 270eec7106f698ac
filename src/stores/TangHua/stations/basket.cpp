/*
 * Connects a shelf to two bus events, so that a dish can ask for room and then be stored without
 * knowing the shelf.
 */
#include "stores/TangHua/stations/basket.h"

#include "gameplay/kit/done_base.h"

#include "engine/scene/object.h"

namespace tanghua {

void AnswerAsBasket(kit::Shelf& shelf, std::string_view addEvent, std::string_view checkEvent) {
    engine::Ref<kit::Shelf> self(&shelf);
    shelf.AddHandler(addEvent, [self](const gamecore::EventPayload& payload) {
        // The pointer form of any_cast yields null for any payload other than an Object*, and such
        // a payload is ignored.
        auto* dish = std::any_cast<engine::Object*>(&payload);
        if (self && dish && *dish)
            if (auto* done = (*dish)->Get<kit::DoneBase>()) self->Take(*done);
        return false;
    });
    shelf.AddHandler(checkEvent, [self](const gamecore::EventPayload&) { return self && self->HasRoom(); });
}

}  // namespace tanghua
