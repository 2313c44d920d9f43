// 2+ monsters of the same race. In each Standby Phase: target 1 face-up monster that this card
// points to; Special Summon 1 Level 4 or lower monster of its race from your hand to a zone that
// this card points to. Once per turn by name, at the start of the Battle Phase: target 1 of the
// opponent's cards; destroy it.
#include "card_script.h"

namespace c30163008 {

constexpr Passcode id = 30163008;

static bool share_a_race(const Group& materials, const AsMaterial& as) {
  return materials.CheckSameProperty([&](Card c) { return c.GetRace(as); });
}

static Zones spzones(const Call& call) { return call.Handler().GetLinkedZone(call.tp); }

static bool has_room(const Call& call) {
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE,
                                {.user = call.tp, .zones = spzones(call)}) > 0;
}

static Query kin_of(Card monster, const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([race = monster.GetRace()](Card c) { return c.IsLevelBelow(4) && c.IsRace(race); })
      .Where(step::Summonable(call, {.zones = spzones(call)}));
}

static bool sptg(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  Query monsters = Both(LOCATION_MZONE).Where([&](Card c) {
    return c.IsFaceup() && linked.IsContains(c) && Duel::IsExistingMatchingCard(kin_of(c, call));
  });
  // Either side may be selected, but the target can only be changed to one of your own.
  if (call.chkc) return call.chkc->IsControler(call.tp) && monsters.Matches(call.chkc);
  if (call.IsProbe()) return has_room(call) && Duel::IsExistingTarget(monsters);
  step::Target(call.tp, HINTMSG_TARGET, monsters);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
}

static void spop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !step::RelatedSelf(call) || !has_room(call)) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, kin_of(tc, call));
  Duel::SpecialSummon(chosen, call.tp, {.zones = spzones(call)});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 99, .check = share_a_race});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30163008
