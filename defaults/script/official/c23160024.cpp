// Amorphage monsters on the field gain 300 ATK and DEF. Twice per turn, when an Amorphage monster
// you control is Tributed: draw 1 card. You can banish this card from your Graveyard; Ritual Summon
// 98287529 from your hand by Tributing Pendulum monsters from your hand or field whose total Levels
// equal exactly 8.
#include "card_script.h"

namespace c23160024 {

constexpr Passcode id = 23160024;
constexpr Passcode kRitualMonster = 98287529;

static bool is_amorphage(Card c) { return c.IsSetCard(SET_AMORPHAGE); }

static bool drfilter(Card c, Player tp) {
  return c.IsPreviousSetCard(SET_AMORPHAGE) && c.IsReason(REASON_RELEASE) &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp);
}

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return drfilter(c, tp); });
}

static void drop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, is_amorphage, 300, 300);

  Watcher(c, LOCATION_FZONE, EVENT_RELEASE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(2)
      .SetCondition(drcon)
      .SetOperation(drop)
      .Register();

  Ritual::CreateProc(c, {.lvtype = RITPROC_EQUAL,
                         .filter = [](Card m) { return m.IsCode(kRitualMonster); },
                         .lv = 8,
                         .matfilter = [](Card m) { return m.IsType(TYPE_PENDULUM); }})
      .SetType(EFFECT_TYPE_IGNITION)
      .SetRange(LOCATION_GRAVE)
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualMonster},
          .listed_series = {SET_AMORPHAGE}};
}

}  // namespace c23160024
