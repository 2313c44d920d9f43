// 1 LIGHT Tuner + 1 or more DARK non-Tuner monsters. Gains 2000 ATK during any turn in which a
// card was banished. It can attack all monsters your opponent controls, once each, and banishes a
// monster it destroys by battle. If this card you controlled leaves the field because of your
// opponent: you can Special Summon 1 Chaos Synchro Monster with another name from your Extra Deck
// (once per turn).
#include "families/chaos.h"

namespace c13076804 {

constexpr Passcode id = 13076804;

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsSetCard(SET_CHAOS) && c.IsType(TYPE_SYNCHRO) && !c.IsCode(id) &&
           Duel::GetLocationCountFromEx(tp, {}, c, {.user = tp}) > 0 &&
           c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summonable(call));
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_LIGHT),
                            .others = Synchro::NonTuner(material::OfAttribute(ATTRIBUTE_DARK))});

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect) { return Duel::HasFlagEffect(PLAYER_0, id); })
      .SetValue(2000)
      .Register();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();
  SingleEffect(c, EFFECT_BATTLE_DESTROY_REDIRECT).SetValue(LOCATION_REMOVED).Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) {
        return call.rp == call.Opponent() && call.Handler().IsPreviousControler(call.tp);
      })
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_REMOVE)
        .SetOperation(
            [](const Call&) { Duel::RegisterFlagEffect(PLAYER_0, id, RESET_PHASE | PHASE_END); })
        .RegisterFor(PLAYER_0);
  });
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CHAOS}};
}

}  // namespace c13076804
