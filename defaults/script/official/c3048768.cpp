// Pendulum Scale: each time you gain Life Points while your other Pendulum Zone holds a Fiend
// monster card, place 1 Resonance Counter on this card. When an opponent's monster declares an
// attack: you can Link Summon 1 Vaalmonica Link monster. Monster effect: you can discard 1 card;
// place this card and 1 30432463 from your Deck in your Pendulum Zones. If this card was Summoned:
// you can banish 1 Vaalmonica Normal Spell or Trap from your Graveyard; apply the effect of that
// card that gains Life Points. You can use each effect of this card's name only once per turn.
#include "families/vaalmonica.h"

namespace c3048768 {

constexpr Passcode id = 3048768;
constexpr Passcode kPartner = 30432463;

static Query linked(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return vaalmonica::Is(c) && c.IsLinkSummonable();
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, linked(call.tp));
}

static void spop(const Call& call) {
  Card link = step::SelectOne(call.tp, HINTMSG_SPSUMMON, linked(call.tp));
  if (link) Duel::LinkSummon(call.tp, link);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  c.EnableCounterPermit(COUNTER_RESONANCE, LOCATION_PZONE);
  vaalmonica::FlagSummons(c, id);

  vaalmonica::AddResonance(c, EVENT_RECOVER, RACE_FIEND,
                           [](const Call& call) { return call.ep == call.tp; });

  OptionalTrigger(c, LOCATION_PZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  vaalmonica::AddPairSetUp(c, id, 1, kPartner);
  vaalmonica::AddReapply(c, id, 2, 1);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_VAALMONICA},
          .counter_place_list = {COUNTER_RESONANCE}};
}

}  // namespace c3048768
