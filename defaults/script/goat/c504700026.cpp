// Activate only while you control the listed dragon face-up: destroy all monsters your opponent
// controls. Monsters with the dragon's name cannot declare an attack for the rest of this turn. You
// cannot activate this card if a monster of yours with that name declared an attack this turn.
#include "families/goat_removal.h"

namespace c504700026 {

constexpr Passcode id = 504700026;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) {
        return c.IsCode(CARD_BLUEEYES_W_DRAGON);
      })));
}

static bool cost(const Call& call) { return goat_removal::NoAttackYet(call, id); }

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DESTROY,
                       TheCards(Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE)));
}

static void activate(const Call& call) {
  Duel::Destroy(Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE), REASON_EFFECT);
  goat_removal::ForbidAttacksOf(call, CARD_BLUEEYES_W_DRAGON);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  goat_removal::CountAttacksOf(id, CARD_BLUEEYES_W_DRAGON);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c504700026
