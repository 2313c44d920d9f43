// 1 Tuner + 1+ non-Tuner Pendulum Monsters. Once per turn: you can target 1 face-up Pendulum card
// on the field; destroy it, and if you do, shuffle 1 card on the field into the Deck. Once per
// turn: you can Special Summon 1 Dracoslayer monster from your Deck in Defense Position, but it
// cannot be used as Synchro Material.
#include "card_script.h"

namespace c18239909 {

// Sets up a Synchro Monster with two independent Ignition effects, each with its own use per turn.
// The first fixes its target in destg and carries the destruction into the shuffle in desop. The
// second targets nothing: sptg checks for room and a candidate, and spop picks from the same
// slayers query at resolution.
constexpr Passcode id = 18239909;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query pendulums(const Call&) {
  // A candidate needs another card on the field that can go to the Deck. Except(c) leaves the
  // candidate itself out, since it is to be destroyed first: a Pendulum card alone on the field
  // does not qualify.
  return Both(LOCATION_MZONE | LOCATION_PZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM) &&
           Duel::IsExistingMatchingCard(
               Both(LOCATION_ONFIELD).Where(&Card::IsAbleToDeck).Except(c));
  });
}

static bool destg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, pendulums(call));
  if (call.IsProbe()) return step::CanTarget(call, pendulums(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Group g = step::Target(call.tp, HINTMSG_DESTROY, pendulums(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_ONFIELD));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  // The card to shuffle is picked only after a successful destruction, from the field as it then
  // stands, and is not targeted.
  Group g =
      step::Select(call.tp, HINTMSG_TODECK, Both(LOCATION_ONFIELD).Where(&Card::IsAbleToDeck));
  if (g.empty()) return;
  Duel::HintSelection(g);
  Duel::SendtoDeck(g, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static Query slayers(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsSetCard(SET_DRACOSLAYER) && c.IsMonster(); })
      .Where(step::Summonable(call, kInDefense));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(slayers(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  // Room is checked again because the field can change between activation and resolution.
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, slayers(call));
  if (!tc || Duel::SpecialSummon(tc, call.tp, kInDefense) == 0) return;
  // This card is the source, but the restriction is registered on the summoned monster, so it
  // binds that monster and ends with the standard resets, such as leaving the field.
  SingleEffect(call.Handler(), EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetDescription(aux::SystemString(3310))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfType(TYPE_PENDULUM))});
  // Without a proper Synchro Summon first, this card cannot be revived from the Graveyard.
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRACOSLAYER}};
}

}  // namespace c18239909
