// Elfnote monster. While it is in the Monster Zone, you can Special Summon from the Extra Deck only
// Synchro Monsters. Once per turn by name, in a Main Phase: target the face-up monster in your
// center Main Monster Zone; it gains 3 Levels, then you can Synchro Summon an Elfnote monster or
// the family's partner. Once per turn by name, if it is used as Synchro Material: add an Elfnote
// card from the Deck to the hand.
#include "families/elfnote.h"

namespace c12375297 {

constexpr Passcode id = 12375297;

static Query centered(const Call& call) {
  return Own(call.tp, LOCATION_MMZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsSequence(elfnote::kCenter) && m.HasLevel();
  });
}

static bool lvtg(const Call& call) {
  if (call.chkc) return centered(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(centered(call));
  Card target = step::Target(call.tp, HINTMSG_TARGET, centered(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_LVCHANGE,
                         {.cards = target, .count = 1, .player = call.tp, .param = 3});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void lvop(const Call& call) {
  Card target = step::FaceupTarget(call);
  if (!target) return;
  int before = target.GetLevel();
  step::Give(call.Handler(), target, EFFECT_UPDATE_LEVEL, 3, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  Duel::AdjustInstantly(target);
  if (target.GetLevel() != before + 3) return;
  Query synchros = Own(call.tp, LOCATION_EXTRA).Where([](Card s) {
    return (elfnote::IsElfnote(s) || s.IsCode(elfnote::kPartner)) && s.IsSynchroSummonable();
  });
  if (!Duel::IsExistingMatchingCard(synchros) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros);
  Duel::SynchroSummon(call.tp, synchro);
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(
          [](Effect, Card m) { return m.IsLocation(LOCATION_EXTRA) && !m.IsSynchroMonster(); })
      .Register();
  aux::addContinuousLizardCheck(c, LOCATION_MZONE,
                                [](Card m) { return !m.IsOriginalType(TYPE_SYNCHRO); });

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition([](Effect) { return Duel::IsMainPhase(); })
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .Does(action::Search(Yours(LOCATION_DECK, elfnote::IsElfnote), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {elfnote::kPartner},
          .listed_series = {SET_ELFNOTE}};
}

}  // namespace c12375297
