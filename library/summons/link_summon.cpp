/*
 * Supplies the Link Summon procedure as two callbacks, one that asks whether materials exist and
 * one that has the player choose them. Each call builds a Linker, which collects the candidates
 * and the offers of EFFECT_EXTRA_MATERIAL effects in its constructor and judges selections through
 * Rule() and Judge(). A Linker serves for one question: IsPossible() and Choose() both end by
 * telling the offering effects kDone, after which the offers no longer stand. The Card and Duel
 * functions at the end reach the procedure by its summon type.
 */
#include "link_summon.h"

#include <algorithm>

#include "gathering.h"

namespace {

using gathering::Attempt;

class Linker {
 public:
  // `rating_` is read through `as_`, so `as_` has to stay declared before it. The attempt and the
  // wanted materials are held by reference and must outlive the Linker.
  Linker(const Attempt& attempt, const Link::Materials& wanted)
      : attempt_(attempt), as_(attempt.as), wanted_(wanted), rating_(as_.summoned.GetLink()) {
    // With a pool given by the caller, no effect is asked for offers. `offers_` and `extra_` stay
    // empty, and the methods that deal with offers then find nothing to do.
    if (!attempt.options.pool) CollectOffers();
    std::vector<Card> candidates;
    attempt.ForEachCandidate([&](Card c) {
      // Cards on the opponent's field are dropped here, so they can come in only through an offer.
      if (!c.IsOnField() || c.IsControler(as_.player)) candidates.push_back(c);
    });
    if (extra_.empty()) {
      // The usual case: the candidates are asked about in place, with no groups made of them.
      std::size_t kept = 0;
      // `kept` never runs ahead of the card being read, so nothing unread is overwritten. If B is
      // refused among A, B and C, the vector becomes A, C and is cut to two.
      for (Card c : candidates) {
        if (IsMaterial(c)) candidates[kept++] = c;
      }
      candidates.resize(kept);
      pool_ = Group(std::move(candidates));
      return;
    }
    Group usual(std::move(candidates));
    // A card that is a candidate anyway needs no sponsor, and using it must not spend an effect's
    // count.
    extra_.Sub(usual);
    pool_ = usual.Merge(extra_).Match([this](Card c) { return IsMaterial(c); });
  }

  bool IsPossible() const {
    // The answer is stored first because the offers must stand while selections are judged; only
    // then are they withdrawn.
    bool possible = attempt_.CanGather(pool_, Rule());
    WithdrawOffers();
    return possible;
  }

  // The sponsors are charged before the offers are withdrawn. An empty selection charges none, but
  // the withdrawal still takes place.
  Group Choose() const {
    Group materials = attempt_.Gather(pool_, Rule());
    UseOffers(materials);
    WithdrawOffers();
    return materials;
  }

 private:
  struct Offer {
    Effect effect;
    Group cards;
  };

  bool IsMaterial(Card c) const {
    return c.IsCanBeLinkMaterial(as_.summoned, as_.player) && wanted_.filter(c, as_);
  }

  Answer Tell(Effect effect, ExtraMaterial::Stage stage, const Group& used = {}) const {
    return effect.GetValue()(
        effect, ExtraMaterial{stage, as_.summoned, SUMMON_TYPE_LINK, as_.player, used});
  }

  void CollectOffers() {
    for (Effect effect : Duel::GetPlayerEffect(as_.player, EFFECT_EXTRA_MATERIAL)) {
      // An effect with no use left is not recorded, and so hears neither kUsed nor kDone.
      if (!effect.CheckCountLimit(as_.player)) continue;
      Answer answer = Tell(effect, ExtraMaterial::kOffer);
      const Group* cards = answer.Object<Group>();
      // An effect that answers with no Group is still recorded, with no cards, because kDone must
      // follow every offer.
      offers_.push_back({effect, cards ? cards->Clone() : Group()});
      extra_.Merge(offers_.back().cards);
    }
  }

  void WithdrawOffers() const {
    for (const Offer& offer : offers_) Tell(offer.effect, ExtraMaterial::kDone);
  }

  // The effect by whose leave an extra card is among these materials; empty when there is none.
  Effect SponsorOf(Card card, const Group& materials) const {
    // The first effect that offered the card and accepts the whole selection wins. One without an
    // operation accepts any selection.
    for (const auto& [effect, cards] : offers_) {
      if (!cards.IsContains(card)) continue;
      Callback accepts = effect.GetOperation();
      if (!accepts || accepts(effect, materials.Clone(), materials & extra_, as_.summoned)) {
        return effect;
      }
    }
    return {};
  }

  // All sponsors are settled first, since one that has been used may answer differently.
  void UseOffers(const Group& materials) const {
    // Gathers the cards by sponsor, so that an effect behind two materials uses its count once and
    // hears kUsed once, with both cards.
    std::vector<Offer> uses;
    Group offered = materials & extra_;
    for (Card card : offered) {
      Effect sponsor = SponsorOf(card, materials);
      auto use = std::ranges::find(uses, sponsor, &Offer::effect);
      if (use == uses.end()) {
        uses.push_back({sponsor, card});
      } else {
        use->cards.AddCard(card);
      }
    }
    for (const auto& [effect, cards] : uses) {
      effect.UseCountLimit(as_.player);
      Tell(effect, ExtraMaterial::kUsed, cards);
    }
  }

  Pick Rule() const {
    return {.min = wanted_.min,
            .max = std::min(wanted_.max, rating_),
            .check = [this](const Group& materials) { return Judge(materials); },
            .hint = HINTMSG_LMATERIAL};
  }

  Verdict Judge(const Group& materials) const {
    gathering::Totals totals;
    // Each card may count as one or as its Link Rating. For a rating of 3, a Link-2 monster and
    // one other card fit as 2 + 1, though they also make 1 + 1.
    for (Card card : materials) totals.Add(1, card.GetLink());
    auto lacks_leave = [&](Card c) { return extra_.IsContains(c) && !SponsorOf(c, materials); };
    return materials.size() >= wanted_.min && totals.Has(rating_) &&
           wanted_.check(materials, as_) && !materials.IsExists(lacks_leave);
  }

  const Attempt& attempt_;
  const AsMaterial& as_;
  const Link::Materials& wanted_;
  int rating_;
  std::vector<Offer> offers_;
  Group extra_;  // the cards that are candidates only by an offer
  Group pool_;
};

// A missing condition allows the summon. The procedure's effect fills both effect parameters, so
// that the callback can be shaped like that of an EFFECT_SPSUMMON_CONDITION.
bool ConditionAllows(const Callback& condition, const Attempt& attempt) {
  Effect e = attempt.procedure;
  Player player = attempt.as.player;
  return !condition || condition(e, e, player, SUMMON_TYPE_LINK, POS_FACEUP_ATTACK, player);
}

}  // namespace

// Both callbacks keep their own copy of the materials, to which each Linker refers while it works.
Effect Link::AddProcedure(Card c, const Materials& materials) {
  auto is_possible = [materials](const Attempt& attempt) {
    return ConditionAllows(materials.condition, attempt) && Linker(attempt, materials).IsPossible();
  };
  auto choose = [materials](const Attempt& attempt) { return Linker(attempt, materials).Choose(); };
  return gathering::AddProcedure(c, REASON_LINK, {is_possible, choose});
}

bool Card::IsCanBeLinkMaterial() const { return IsCanBeLinkMaterial({}); }

bool Card::IsCanBeLinkMaterial(Card link, Player player) const {
  return IsMonster() && material::IsAllowed(*this, EFFECT_CANNOT_BE_LINK_MATERIAL,
                                            gathering::As(link, REASON_LINK, player));
}

bool Card::IsLinkSummonable() const { return CanUseProcedure(SUMMON_TYPE_LINK); }

bool Card::IsLinkSummonable(const MaterialOptions& options) const {
  return CanUseProcedure(SUMMON_TYPE_LINK, options);
}

void Duel::LinkSummon(Player player, Card link, const MaterialOptions& options) {
  ProcedureSummon(player, link, SUMMON_TYPE_LINK, WhileInPlace(options));
}
