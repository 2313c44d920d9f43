// 2 Plant monsters
// If this card is Link Summoned: you can excavate the top 1 to 3 cards of your Deck, and if you do,
// you can Special Summon up to 2 excavated Plant monsters, but they cannot be used as Link
// Material, also send the rest to the Graveyard. You can use this effect of this card's name only
// once per turn. You can target 1 Plant monster in your Graveyard; the monsters this card points to
// become its Level until the end of this turn. You can use this effect of this card's name only
// once per turn.
#include "families/sylvan.h"

namespace c21903613 {

constexpr Passcode id = 21903613;

static bool spcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return sylvan::CanExcavate(call);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DECKDES, {.count = 2, .player = call.tp, .param = 3});
  return true;
}

static void spop(const Call& call) {
  if (!sylvan::CanExcavate(call)) return;
  int most = std::min(3, Duel::GetFieldGroupCount(call.tp, LOCATION_DECK));
  if (most == 0) return;
  std::vector<int> numbers;
  for (int n = 1; n <= most; ++n) numbers.push_back(n);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_NUMBER);
  int count = Duel::AnnounceNumber(call.tp, numbers);
  Group excavated = sylvan::Excavate(call.tp, count);
  Filter summonable = step::Summonable(call);
  Group plants = excavated.Filter(
      [&](Card c) { return sylvan::IsPlant(c) && c.IsMonster() && summonable(c); });
  int room = std::min(Duel::GetLocationCount(call.tp, LOCATION_MZONE), 2);
  Duel::DisableShuffleCheck();
  if (room > 0 && !plants.empty() && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    if (step::IsOneAtATime(call.tp)) room = 1;
    Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, plants, 1, room);
    for (Card plant : chosen) {
      if (!Duel::SpecialSummonStep(plant, call.tp)) continue;
      plant.RegisterEffect(SingleEffect(call.Handler(), EFFECT_CANNOT_BE_LINK_MATERIAL)
                               .SetDescription(aux::SystemString(3312))
                               .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                               .SetValue(1)
                               .SetReset(RESET_EVENT | RESETS_STANDARD),
                           true);
      excavated = excavated.RemoveCard(plant);
    }
    Duel::SpecialSummonComplete();
  }
  sylvan::SendExcavated(excavated);
}

static Group tuned(Card c) {
  return c.GetLinkedGroup().Filter([](Card m) { return m.IsFaceup() && m.HasLevel(); });
}

static bool lvtg(const Call& call) {
  Group linked = tuned(call.Handler());
  Query levels = Own(call.tp, LOCATION_GRAVE).Where([linked](Card c) {
    return sylvan::IsPlant(c) && c.IsMonster() && c.HasLevel() &&
           linked.IsExists([level = c.GetLevel()](Card m) { return !m.IsLevel(level); });
  });
  if (call.chkc) return levels.Matches(call.chkc);
  if (call.IsProbe()) return !linked.empty() && Duel::IsExistingTarget(levels);
  step::Target(call.tp, HINTMSG_TARGET, levels);
  return true;
}

static void lvop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  for (Card m : tuned(c)) {
    step::Give(c, m, EFFECT_CHANGE_LEVEL, tc.GetLevel(), RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_PLANT), .min = 2, .max = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21903613
