// Tribute 1 monster; Special Summon 1 Goblin monster from your Deck, but it cannot attack this
// turn. When a monster declares an attack, while this card is in your Graveyard: you can banish it
// and detach any number of materials from Goblin Xyz monsters you control; each face-up monster
// your opponent controls loses 1000 ATK for each material detached, until the end of this turn.
// You can use each effect only once per turn.
#include "card_script.h"
#include "families/goblin.h"
#include "overlay_hosts.h"

namespace c29111045 {

constexpr Passcode id = 29111045;

// Counts the Monster Zones as they would be once the candidate has left, so with a full field a
// monster still qualifies if its own departure opens a zone.
static Filter leaves_room(Player tp) {
  return [tp](Card c) { return Duel::GetMZoneCount(tp, c) > 0; };
}

static bool spcost(const Call& call) {
  // The label is set before the probe returns because sptg reads it to learn that this cost was
  // considered. Setting it later would make sptg demand a free zone even when the Tribute provides
  // one.
  call.e.SetLabel(1);
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, {.filter = leaves_room(call.tp)});
  Group tribute = Duel::SelectReleaseGroupCost(call.tp, {.filter = leaves_room(call.tp)});
  Duel::Release(tribute, REASON_COST);
  return true;
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(goblin::Is).Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    bool paid = call.e.GetLabel() == 1;
    // Clearing the mark after reading it keeps a later probe that skips spcost from passing as
    // paid; such a probe must find a zone already free.
    call.e.SetLabel(0);
    return (paid || step::HasRoom(call.tp)) && Duel::IsExistingMatchingCard(summonable(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  // Room and candidates are looked up afresh, since the field and Deck may have changed between
  // activation and resolution.
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  Effect ban = SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                   .SetDescription(aux::SystemString(3206))
                   .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                   .SetReset(RESETS_STANDARD_PHASE_END);
  monster.RegisterEffect(ban, true);
}

// Hosts without materials are left out, so an empty group means there is nothing to detach.
static Group sources(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && goblin::Is(c) && c.IsType(TYPE_XYZ) && c.GetOverlayCount() > 0;
  }));
}

// The label has two uses: -1 tells atktg's probe that the cost was checked, and on payment it
// becomes the number of materials detached, which atktg and atkop both read.
static bool atkcost(const Call& call) {
  call.e.SetLabel(-1);
  Group hosts = sources(call.tp);
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemoveAsCost() && !hosts.empty() &&
           Duel::CheckRemoveOverlayCard(call.tp, hosts, 1, REASON_COST);
  }
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
  // The sum is the upper limit of the player's choice. With hosts holding 2 and 3 materials, 1 to
  // 5 may be detached; detaching 3 stores 3.
  int total = hosts.GetSum(&Card::GetOverlayCount);
  call.e.SetLabel(Duel::RemoveOverlayCard(call.tp, hosts, 1, total, REASON_COST));
  return true;
}

static Query opposing(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) {
    // Without the cost there is no detached count to scale the loss, so the probe fails unless
    // atkcost has just left its mark. Only the probe clears the label; the activation path must
    // keep the count for atkop.
    bool paid = call.e.GetLabel() == -1;
    call.e.SetLabel(0);
    return paid && Duel::IsExistingMatchingCard(opposing(call));
  }
  Group monsters = Duel::GetMatchingGroup(opposing(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, {.cards = monsters,
                                              .count = static_cast<int>(monsters.size()),
                                              .param = -1000 * call.e.GetLabel()});
  return true;
}

static void atkop(const Call& call) {
  // A label of 3 gives -3000 for each monster. The group is collected again here, so it can differ
  // from the one declared in atktg.
  int loss = -1000 * call.e.GetLabel();
  for (Card monster : Duel::GetMatchingGroup(opposing(call))) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, loss, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // The {id, 1} key counts separately from the plain id above, so using one effect doesn't spend
  // the other.
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOBLIN}};
}

}  // namespace c29111045
