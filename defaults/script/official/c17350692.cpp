// Must first be Special Summoned from your hand by shuffling 3 monsters, 3 Spells or 3 Traps from
// your Graveyard into the Deck. If Special Summoned: declare a Type; this card becomes that Type
// for the turn. You can Fusion Summon using this card and other monsters on either field. Each
// effect once per turn.
#include "card_script.h"

namespace c17350692 {

constexpr Passcode id = 17350692;

struct Declared {
  Race race = RACE_NONE;
};

static Group returnable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where(&Card::IsAbleToDeckOrExtraAsCost));
}

static Pick three_of_a_kind() {
  auto one_kind = [](const Group& chosen) {
    bool mixed = chosen.GetClassCount(&Card::GetMainCardType) > 1;
    return Verdict(!mixed, mixed);
  };
  return {.min = 3,
          .check = one_kind,
          .kind = &Card::GetMainCardType,
          .hint = HINTMSG_TODECK,
          .cancelable = true};
}

static bool spcon(Effect, Card c) {
  Player tp = c.GetControler();
  return step::HasRoom(tp) && aux::CanSelectGroup(returnable(tp), three_of_a_kind());
}

static bool sptg(const Call& call) {
  Group chosen = aux::SelectUnselectGroup(call.tp, returnable(call.tp), three_of_a_kind());
  call.e.SetLabelObject(chosen);
  return !chosen.empty();
}

static void spop(const Call& call) {
  Group chosen = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::HintSelection(chosen);
  Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_COST);
}

static bool racetg(const Call& call) {
  if (call.IsProbe()) return true;
  Race race = call.Handler().AnnounceAnotherRace(call.tp);
  call.e.GetChainData<Declared>().race = race;
  return true;
}

static void raceop(const Call& call) {
  Race race = call.e.GetChainData<Declared>().race;
  Card c = step::FaceupSelf(call);
  if (!c || !c.IsRaceExcept(race)) return;
  step::Give(c, c, EFFECT_CHANGE_RACE, race, RESETS_STANDARD_DISABLE_PHASE_END,
             EFFECT_FLAG_COPY_INHERIT);
}

static Group opposing_materials(const Call& call) {
  return Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_ONFIELD).Where(Fusion::IsMonsterFilter(&Card::IsFaceup)));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetTarget(racetg)
      .SetOperation(raceop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, {id, 1})
      .Does(Fusion::Summon({.matfilter = Fusion::OnFieldMat(),
                            .extrafil = opposing_materials,
                            .with_handler = true}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17350692
