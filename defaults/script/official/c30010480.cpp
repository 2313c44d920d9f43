// 2+ Gouki monsters. You can Normal Summon 1 monster, into a zone this card points to, in addition
// to your Normal Summon; so can your opponent. If a monster in a zone this card points to is
// destroyed by battle or card effect: this card gains 400 ATK.
#include "families/gouki.h"

namespace c30010480 {

constexpr Passcode id = 30010480;

static ExtraSummon extra_summon(Effect e, Card c) {
  Card link = e.GetHandler();
  Player controller = e.GetHandlerPlayer();
  int s = link.GetSequence();
  if (c.IsControler(controller)) {
    return {.min_tributes = 0,
            .zones = link.GetLinkedZone(),
            .tribute_zones = static_cast<Zones>(-(std::int64_t{1} << s))};
  }
  return {.min_tributes = 0,
          .zones = link.GetLinkedZone(c.GetControler()),
          .tribute_zones = static_cast<Zones>(-(std::int64_t{1} << (s + 16)))};
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  return call.eg.IsExists([c, tp](Card d) {
    return d.IsReason(REASON_BATTLE | REASON_EFFECT) && d.IsPreviousLocation(LOCATION_MZONE) &&
           gouki::PointsTo(c, tp, d.IsPreviousControler(tp) ? tp : tp.Opponent(),
                           d.GetPreviousSequence());
  });
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 400, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_GOUKI), .min = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND, LOCATION_HAND)
      .SetValue(extra_summon)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOUKI}}; }

}  // namespace c30010480
