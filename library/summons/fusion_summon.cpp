// The effects that Fusion Summon.
#include "fusion.h"
#include "makers.h"
#include "steps.h"

namespace Fusion {
namespace {

constexpr Reason kAsMaterial = REASON_EFFECT | REASON_MATERIAL | REASON_FUSION;
constexpr Location kUsualPlaces = LOCATION_HAND | LOCATION_MZONE;
// Disjoint from kUsualPlaces. Apart from what `extrafil` adds, a card here can serve only by an
// EFFECT_EXTRA_FUSION_MATERIAL.
constexpr Location kGrantablePlaces = LOCATION_SZONE | LOCATION_GRAVE | LOCATION_REMOVED;

// One look at the duel, for a probe or for a resolution.
class Attempt {
 public:
  // Keeps references to the call and the options, so an Attempt must not outlive either. The order
  // matters: `granted_` leaves out what `pool_` already holds, so `pool_` has to be complete
  // first. A card in both would go through UseGrants and spend a grant that it did not need.
  Attempt(const Call& call, const Options& options) : call_(call), options_(options) {
    auto reachable = [&](Card card) { return !card.IsImmuneToEffect(call.e); };
    auto offered = [&](Card card) { return options.matfilter(card, call) && reachable(card); };
    pool_ = Duel::GetMatchingGroup(Own(call.tp, kUsualPlaces).Where(offered));
    // Cards from `extrafil` are tested only for immunity; `matfilter` is not asked about them, so
    // `extrafil` must do its own choosing.
    if (options.extrafil) pool_.Merge(options.extrafil(call).Filter(reachable));
    granted_ = Duel::GetMatchingGroup(Own(call.tp, kGrantablePlaces).Where([&](Card card) {
      return card.IsHasEffect(EFFECT_EXTRA_FUSION_MATERIAL) && !pool_.IsContains(card) &&
             offered(card);
    }));
  }

  // The query captures `this` and runs CanSummon later, so it has to be used while the Attempt
  // lives. The temporary in SummonEffTG lasts until the end of its full expression, which is long
  // enough.
  Query Monsters() const {
    return Own(call_.tp, LOCATION_EXTRA).Where([this](Card card) { return CanSummon(card); });
  }

  // Looks for the monsters afresh at resolution, since the duel may have changed after the probe.
  // An empty list or an empty selection ends it before anything has moved or any grant is spent.
  void Perform() const {
    Group monsters = Duel::GetMatchingGroup(Monsters());
    if (monsters.empty()) return;
    Card fusion = step::SelectOne(call_.tp, HINTMSG_SPSUMMON, monsters);
    Group materials =
        Duel::SelectFusionMaterial(call_.tp, fusion, PoolFor(fusion), RequestFor(fusion));
    if (materials.empty()) return;
    // Comes before Dispose, so that a grant's operation or `extraop` receives a monster that
    // already has its materials recorded.
    fusion.SetMaterial(materials);
    Dispose(materials, fusion);
    // Keeps the disposal of the materials and the summon from counting as simultaneous.
    Duel::BreakEffect();
    BringOut(fusion);
  }

 private:
  bool IsFusionSummon() const { return !(options_.flags & FUSPROC_NOTFUSION); }

  // Used by both CanSummon and BringOut, so that a monster is checked under the same terms by
  // which it is later summoned.
  SummonOptions How() const {
    return {.type = IsFusionSummon() ? SUMMON_TYPE_FUSION : SUMMON_TYPE_NONE,
            .ignore_conditions = (options_.flags & (FUSPROC_NOLIMIT | FUSPROC_NOTFUSION)) != 0};
  }

  // The material search comes last, since it is the costly test and needs a pool and a request
  // made for this one monster.
  bool CanSummon(Card card) const {
    return card.IsType(TYPE_FUSION) && options_.fusfilter(card, call_) &&
           card.IsCanBeSpecialSummoned(call_.e, call_.tp, How()) &&
           card.CheckFusionMaterial(PoolFor(card), RequestFor(card));
  }

  // The EFFECT_EXTRA_FUSION_MATERIAL that lets this card be used for that monster, if any does.
  Effect GrantFor(Card card, Card fusion) const {
    return material::GrantFor(card, EFFECT_EXTRA_FUSION_MATERIAL, fusion, call_.tp);
  }

  // The pool differs by monster: a granted card joins only where one of its grants accepts that
  // monster. With no granted cards, the common pool serves for all.
  Group PoolFor(Card fusion) const {
    if (granted_.empty()) return pool_;
    return pool_ + granted_.Filter([&](Card card) { return GrantFor(card, fusion) != Effect(); });
  }

  FusionRequest RequestFor(Card fusion) const {
    FusionRequest request = {.player = call_.tp, .flags = options_.flags, .count = options_.count};
    if (options_.with_handler) request.required = call_.Handler();
    if (options_.check) {
      // Holds `this`, so the request must not outlive the Attempt. The monster is captured by
      // value, since the parameter is gone once RequestFor returns.
      request.check = [this, fusion](const Group& chosen) {
        return options_.check(call_, chosen, fusion);
      };
    }
    return request;
  }

  // Uses up the grants behind the chosen materials, and returns the materials that no grant's own
  // operation took away.
  Group UseGrants(const Group& materials, Card fusion) const {
    // A copy, so that the caller's group stays whole while cards are taken out of it. Each pass of
    // the loop settles one grant with all the cards it covers. With two cards under one grant and
    // a third under another, there are two passes, and each grant is charged once, not once per
    // card.
    Group rest = materials.Clone();
    Group pending = materials & granted_;
    while (!pending.empty()) {
      Effect grant = GrantFor(pending.GetFirst(), fusion);
      Group covered = pending.Filter([&](Card card) { return GrantFor(card, fusion) == grant; });
      // Adding the first card makes sure that each pass shrinks `pending`, even if GrantFor should
      // answer differently the second time, so the loop ends.
      pending.Sub(covered + pending.GetFirst());
      if (!grant) continue;
      grant.UseCountLimit(call_.tp);
      // A grant without an operation only permits the card. Its cards stay in `rest` and go the
      // way of the ordinary materials.
      if (!grant.GetOperation()) continue;
      rest.Sub(covered);
      grant.GetOperation()(call_, covered, fusion);
    }
    return rest;
  }

  void Dispose(const Group& materials, Card fusion) const {
    Group rest = UseGrants(materials, fusion);
    // When the grants' operations took every material, `extraop` is not called at all.
    if (rest.empty()) return;
    if (options_.extraop) return options_.extraop(call_, rest, fusion);
    // A summon under FUSPROC_NOTFUSION still sends its cards as materials by effect, but without
    // REASON_FUSION.
    Duel::SendtoGrave(rest, IsFusionSummon() ? kAsMaterial : kAsMaterial & ~REASON_FUSION);
  }

  void BringOut(Card fusion) const {
    // The step and SpecialSummonComplete form a pair, and the second is called even if the monster
    // did not arrive. `on_arrival` runs between them, while the summon is still open, and
    // `on_summoned` after it is finished.
    bool arrived = Duel::SpecialSummonStep(fusion, call_.tp, How());
    if (arrived && IsFusionSummon()) fusion.CompleteProcedure();
    if (arrived && options_.on_arrival) options_.on_arrival(call_, fusion);
    Duel::SpecialSummonComplete();
    if (arrived && options_.on_summoned) options_.on_summoned(call_, fusion);
  }

  const Call& call_;
  const Options& options_;
  Group pool_;
  Group granted_;  // further cards that may serve for some monsters
};

// A handler that must be a material is lost to the effect once it has moved or changed sides.
bool HandlerIsAtHand(const Call& call, const Options& options, bool resolving) {
  if (!options.with_handler) return true;
  Card c = call.Handler();
  // The relation to the effect is asked about only at resolution, since at a probe the effect has
  // not been activated and no relation exists yet.
  return (!resolving || c.IsRelateToEffect(call.e)) && !c.IsImmuneToEffect(call.e) &&
         c.IsControler(call.tp) && options.matfilter(c, call);
}

Filter AllOf(Filter first, Filter second) {
  return [first, second](Card card) { return first(card) && second(card); };
}

}  // namespace

// The options are copied into the function, which lives on in the effect after the caller's own
// are gone. Only the probe searches; the real call declares the summon and lets the card add its
// declarations.
std::function<bool(const Call&)> SummonEffTG(const Options& options) {
  return [options](const Call& call) {
    if (call.IsProbe()) {
      return HandlerIsAtHand(call, options, false) &&
             Duel::IsExistingMatchingCard(Attempt(call, options).Monsters());
    }
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
    if (options.extratg) options.extratg(call);
    return true;
  };
}

std::function<void(const Call&)> SummonEffOP(const Options& options) {
  return [options](const Call& call) {
    // `at_end` stands outside this condition, so it runs even when the handler was lost or nothing
    // was summoned.
    if (HandlerIsAtHand(call, options, true)) Attempt(call, options).Perform();
    if (options.at_end) options.at_end(call);
  };
}

Action Summon(const Options& options) {
  Category kind = options.flags & FUSPROC_NOTFUSION ? CATEGORY_NONE : CATEGORY_FUSION_SUMMON;
  return {.category = CATEGORY_SPECIAL_SUMMON | kind,
          .target = SummonEffTG(options),
          .operation = SummonEffOP(options)};
}

Effect CreateSummonEff(Card c, const Options& options) {
  return Activation(c).Does(Summon(options));
}

Effect RegisterSummonEff(Card c, const Options& options) {
  return CreateSummonEff(c, options).Register();
}

// The place is tested first, so `also` is asked only about cards on the field.
Filter OnFieldMat(Filter also) { return AllOf(&Card::IsOnField, std::move(also)); }

Filter InHandMat(Filter also) {
  return AllOf([](Card card) { return card.IsLocation(LOCATION_HAND); }, std::move(also));
}

Filter IsMonsterFilter(Filter also) { return AllOf(&Card::IsMonster, std::move(also)); }

void BanishMaterial(const Call&, const Group& materials, Card) {
  Duel::Remove(materials, POS_FACEUP, kAsMaterial);
}

void ShuffleMaterial(const Call& call, const Group& materials, Card) {
  // Cards that the opponent cannot see are shown to them, and the others are merely pointed out.
  // Both must happen before the shuffle, after which the cards can no longer be told apart in the
  // Deck.
  auto [hidden, seen] = materials.Split(
      [](Card card) { return card.IsLocation(LOCATION_HAND) || card.IsFacedown(); });
  if (!hidden.empty()) Duel::ConfirmCards(call.Opponent(), hidden);
  if (!seen.empty()) Duel::HintSelection(seen);
  Duel::SendtoDeck(materials, SEQ_DECKSHUFFLE, kAsMaterial);
}

}  // namespace Fusion
