#include "fusion_board.h"

namespace {

constexpr Passcode kApplier = 12081875, kFusion = 15291624, kTrap = 18444733, kBooster = 20318029,
                   kRecoverer = 29596581, kMaterial = 31786629;

const Plain kThunder = {.type = TYPE_EFFECT, .race = RACE_THUNDER};
const Plain kThunderDragon = {
    .type = TYPE_EFFECT, .setcodes = {SET_THUNDER_DRAGON}, .race = RACE_THUNDER};

// Discarded, the booster gives a face-up Thunder monster 500 ATK for good; its three effects share
// one use a turn, so the discard sent to the Graveyard from the hand is also no trigger.
TEST(ThunderDragon, TheBoosterDiscardsItselfToStrengthenAThunder) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_DECK, kBooster);
  board.Activate(booster).Offering({thunder}).Choose({thunder}).NeverOffering(booster).Resolve();
  EXPECT_EQ(thunder.GetAttack(), 1500);
  EXPECT_TRUE(booster.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_EQ(thunder.GetAttack(), 1500);
  Card second = board.Place(opponent, LOCATION_HAND, kBooster);
  EXPECT_FALSE(board.CanActivate(second)) << "no Thunder monster of its own";
  Card mine = board.Place(me, LOCATION_HAND, kBooster);
  EXPECT_TRUE(board.CanActivate(mine));
  board.Activate(mine).Choose({thunder}).Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBooster)));
}

// It targets; a target turned face-down before it resolves gains nothing, even once it is face-up
// again.
TEST(ThunderDragon, TheBoosterLeavesAFacedownTargetAlone) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(booster)
      .Choose({thunder})
      .Respond(watcher)
      .Meanwhile([&] { Duel::ChangePosition(thunder, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  Duel::ChangePosition(thunder, POS_FACEUP_ATTACK);
  EXPECT_EQ(thunder.GetAttack(), 1000);
}

// It may also be used in the Damage Step.
TEST(ThunderDragon, TheBoosterStrengthensInTheDamageStep) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(thunder, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, booster)
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

// Banished, or sent from the field to the Graveyard, it searches a card of its own name; once that
// is used, the other copy's effects wait for the next turn.
TEST(ThunderDragon, TheBoosterSearchesItsNameWhenBanishedOrSentFromTheField) {
  for (bool banished : {true, false}) {
    Board board;
    Card booster = board.Place(me, banished ? LOCATION_GRAVE : LOCATION_MZONE, kBooster);
    Card searched = board.Place(me, LOCATION_DECK, kBooster);
    board
        .Do(opponent,
            [&](const Call&) {
              if (banished) {
                Duel::Remove(booster, POS_FACEUP, REASON_EFFECT);
              } else {
                Duel::SendtoGrave(booster, REASON_EFFECT);
              }
            })
        .Trigger(booster)
        .Resolve();
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND)) << banished;
    board.Place(me, LOCATION_MZONE, kThunder);
    EXPECT_FALSE(board.CanActivate(searched));
    Card again = board.Place(me, LOCATION_GRAVE, kBooster);
    board.Place(me, LOCATION_DECK, kBooster);
    board.Banish(opponent, again).NeverOffering(again).Resolve();
  }
}

// Discarded, the recoverer adds a Thunder Dragon card of another name from the Graveyard or face-up
// from banishment.
TEST(ThunderDragon, TheRecovererAddsAThunderDragonOfAnotherName) {
  Board board;
  Card recoverer = board.Place(me, LOCATION_HAND, kRecoverer);
  board.Place(me, LOCATION_GRAVE, kRecoverer);
  board.Place(me, LOCATION_REMOVED, kThunderDragon, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, kThunder);
  Card banished = board.Place(me, LOCATION_REMOVED, kThunderDragon);
  Card grave = board.Place(me, LOCATION_GRAVE, kThunderDragon);
  board.Activate(recoverer).Offering({banished, grave}).Choose({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(banished, opponent));
  // The discard spent the one use of the turn that the leave triggers share.
  Card copy = board.Place(me, LOCATION_GRAVE, kRecoverer);
  board.Place(me, LOCATION_DECK, kThunderDragon);
  board.Banish(opponent, copy).NeverOffering(copy).Resolve();
}

// Banished, it calls a Thunder Dragon from the Deck in Defense Position, which goes back to the
// hand in the End Phase.
TEST(ThunderDragon, TheRecovererCallsAThunderDragonForTheTurn) {
  Board board;
  Card recoverer = board.Place(me, LOCATION_GRAVE, kRecoverer);
  Card called = board.Place(me, LOCATION_DECK, kThunderDragon);
  board.Place(me, LOCATION_DECK, kThunder);
  board.Banish(opponent, recoverer)
      .Trigger(recoverer)
      .Offering({called})
      .Choose({called})
      .Resolve();
  EXPECT_EQ(called.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_TRUE(called.IsControler(me));
  Card in_hand = board.Place(me, LOCATION_HAND, kRecoverer);
  board.Place(me, LOCATION_GRAVE, kThunderDragon);
  EXPECT_FALSE(board.CanActivate(in_hand));
  board.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_HAND));
}

// The Link monster applies the booster's effect from the Graveyard without discarding anything and
// without spending the booster's own count; the booster's target becomes the link's own, and the
// booster goes to the top or bottom of the Deck.
TEST(ThunderDragon, TheApplierAppliesADiscardEffectAndReturnsItsMonster) {
  Board board;
  Card applier = board.Place(me, LOCATION_MZONE, kApplier, {.summoned = SUMMON_TYPE_LINK});
  Card booster = board.Place(me, LOCATION_GRAVE, kBooster);
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card in_hand = board.Place(me, LOCATION_HAND, kBooster);
  Card watcher = board.PlaceTargetWatcher(opponent);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(applier)
      .Choose({booster})
      .Choose({thunder})
      .Respond(watcher)
      .By(me)
      .Option(1)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the Thunder was targeted";
  EXPECT_EQ(thunder.GetAttack(), 1500);
  EXPECT_TRUE(booster.IsLocation(LOCATION_DECK));
  EXPECT_EQ(booster.GetSequence(), 0) << "the bottom";
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  EXPECT_TRUE(board.CanActivate(in_hand));
  board.Place(me, LOCATION_GRAVE, kBooster);
  EXPECT_FALSE(board.CanActivate(applier));
}

// Applying the recoverer's effect, the Link monster still leaves out cards of the recoverer's name;
// with an empty Deck the monster goes back on top without a question.
TEST(ThunderDragon, TheApplierKeepsTheAppliedEffectsOwnFilter) {
  Board board({.deck = 0});
  Card applier = board.Place(me, LOCATION_MZONE, kApplier, {.summoned = SUMMON_TYPE_LINK});
  Card recoverer = board.Place(me, LOCATION_REMOVED, kRecoverer);
  board.Place(me, LOCATION_GRAVE, kRecoverer);
  Card found = board.Place(me, LOCATION_GRAVE, kThunderDragon);
  board.Activate(applier).Choose({recoverer}).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(recoverer.IsLocation(LOCATION_DECK));
}

// Only when Link Summoned, and only for a face-up Thunder Dragon monster whose discard effect could
// be used now.
TEST(ThunderDragon, TheApplierNeedsALinkSummonAndAnEffectThatCouldBeUsed) {
  Board board;
  Card special = board.Place(me, LOCATION_MZONE, kApplier, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(me, LOCATION_GRAVE, kBooster);
  board.Place(me, LOCATION_MZONE, kThunder);
  EXPECT_FALSE(board.CanActivate(special));

  Board idle;
  Card applier = idle.Place(me, LOCATION_MZONE, kApplier, {.summoned = SUMMON_TYPE_LINK});
  idle.Place(me, LOCATION_GRAVE, kRecoverer);
  EXPECT_FALSE(idle.CanActivate(applier)) << "nothing for the recoverer to add";
  idle.Place(me, LOCATION_GRAVE, kThunderDragon);
  EXPECT_TRUE(idle.CanActivate(applier));

  Board facedown;
  Card other = facedown.Place(me, LOCATION_MZONE, kApplier, {.summoned = SUMMON_TYPE_LINK});
  facedown.Place(me, LOCATION_REMOVED, kRecoverer, {.position = POS_FACEDOWN});
  facedown.Place(me, LOCATION_GRAVE, kThunderDragon);
  EXPECT_FALSE(facedown.CanActivate(other));
}

// Three banishable cards spare every Thunder monster of one destruction at once; with two there is
// no offer.
TEST(ThunderDragon, TheApplierBanishesThreeCardsInsteadOfTheDestruction) {
  Board board;
  Card applier = board.Place(me, LOCATION_MZONE, kApplier);
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Group grave = board.Fill(me, LOCATION_GRAVE, 2);
  board.Destroy(opponent, thunder).Resolve();
  EXPECT_TRUE(thunder.IsLocation(LOCATION_GRAVE));

  Card another = board.Place(me, LOCATION_MZONE, kThunder);
  board.Destroy(opponent, Group(applier).AddCard(another)).By(me).Yes().ChooseAny(3).Resolve();
  EXPECT_TRUE(applier.IsLocation(LOCATION_MZONE) && another.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);
  (void)grave;
}

// The Fusion monster summons itself by Tributing a Thunder Effect monster, once a Thunder monster's
// effect was activated in the hand this turn by either player.
TEST(ThunderDragon, TheFusionSummonsItselfAfterAThunderEffectInTheHand) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card tribute = board.Place(me, LOCATION_MZONE, kThunder);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_NORMAL, .race = RACE_THUNDER});
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  Card booster = board.Place(opponent, LOCATION_HAND, kBooster);
  board.Place(opponent, LOCATION_MZONE, kThunder);
  board.Do(me, [](const Call&) {}).Respond(booster).ChooseAny().Resolve();
  board.SpecialSummon(fusion).Offering({tribute}).Choose({tribute}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fusion.GetMaterial().IsContains(tribute));
}

// Its Tribute is asked whether it is a Fusion monster as Fusion material of this card, outside any
// Fusion Summon: a rule that makes it a Fusion monster for that question bars it, and one that does
// so only for a Fusion Summon leaves it free.
TEST(ThunderDragon, TheFusionAsksItsTributeAsFusionMaterialOutsideAFusionSummon) {
  using Rule = bool (*)(Card, SummonType, Player);
  const std::pair<Rule, bool> rows[] = {
      {[](Card, SummonType type, Player) { return (type & MATERIAL_FUSION) != 0; }, false},
      {[](Card, SummonType type, Player) {
         return (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
       },
       true},
  };
  for (auto [rule, offered] : rows) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    Card tribute = board.Place(me, LOCATION_MZONE, kThunder);
    SingleEffect(tribute, EFFECT_ADD_TYPE).SetValue(TYPE_FUSION).SetOperation(rule).Register();
    Card booster = board.Place(me, LOCATION_HAND, kBooster);
    board.Do(me, [](const Call&) {}).Respond(booster).ChooseAny().Resolve();
    EXPECT_FALSE(tribute.IsType(TYPE_FUSION));
    EXPECT_EQ(board.CanSpecialSummon(fusion), offered);
  }
}

// Fusion Summoned, it takes the named monster and one Thunder monster.
TEST(ThunderDragon, TheFusionTakesTheNamedMonsterAndAThunder) {
  const Plain named = {.code = kMaterial};
  ExpectMaterials({
      {kFusion, {{named}, {kThunder}}, true},
      {kFusion, {{named}, {Plain{.type = TYPE_EFFECT}}}, false},
      {kFusion, {{kThunder}, {kThunder}}, false},
  });
}

// While it stands the opponent adds nothing from the Deck; destroyed, it may banish another Thunder
// monster of mine instead, never itself.
TEST(ThunderDragon, TheFusionLocksSearchesAndBanishesAThunderInstead) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card theirs = board.Place(opponent, LOCATION_DECK, Plain{});
  EXPECT_FALSE(theirs.IsAbleToHand());
  EXPECT_TRUE(board.Place(me, LOCATION_DECK, Plain{}).IsAbleToHand());
  Card thunder = board.Place(me, LOCATION_GRAVE, kThunder);
  Card kept = board.Place(me, LOCATION_GRAVE, kThunder);
  board.Destroy(opponent, fusion)
      .By(me)
      .Yes()
      .Offering({thunder, kept})
      .Choose({thunder})
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(thunder.IsLocation(LOCATION_REMOVED));
  Duel::Remove(kept, POS_FACEUP, REASON_RULE);
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

// A Thunder Dragon summoned to my field lets it banish a Thunder from the Deck and destroy a Spell
// or Trap, itself allowed; the Normal and Special Summon versions share one use.
TEST(ThunderDragon, TheTrapBanishesAThunderThenDestroysASpellOrTrap) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card banished = board.Place(me, LOCATION_DECK, kThunder);
  Card summoned = board.Place(me, LOCATION_HAND, kThunderDragon);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(summoned)
      .Trigger(trap)
      .Choose({spell})
      .Respond(watcher)
      .By(me)
      .Choose({banished})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_DECK, kThunder);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kThunderDragon))
      .NeverOffering(trap)
      .Resolve();

  // Gone from the field before it resolves, it banishes nothing and destroys nothing.
  Board gone;
  Card leaving = gone.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card kept = gone.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card stays = gone.Place(me, LOCATION_DECK, kThunder);
  gone.Summon(gone.Place(me, LOCATION_HAND, kThunderDragon))
      .Trigger(leaving)
      .Choose({kept})
      .Meanwhile([&] { Duel::SendtoHand(leaving, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(kept.IsOnField());
}

// Without a Thunder monster to banish from the Deck it is not offered; one summoned to the
// opponent's field does not count.
TEST(ThunderDragon, TheTrapNeedsAThunderInTheDeckAndOneOfMine) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kThunderDragon))
      .NeverOffering(trap)
      .Resolve();
  board.Place(me, LOCATION_DECK, kThunder);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kThunderDragon))
      .NeverOffering(trap)
      .Resolve();
}

// The activation of a Thunder monster's effect under it cannot be negated.
TEST(ThunderDragon, TheTrapKeepsThunderActivationsFromBeingNegated) {
  Board board;
  board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card negator = board.PlaceQuick(opponent, TYPE_TRAP, action::NegateActivation());
  board.Activate(booster).Choose({thunder}).Respond(negator).Resolve();
  EXPECT_EQ(thunder.GetAttack(), 1500);
}

// A Thunder Dragon monster is Special Summoned to my field amid an effect, which then banishes it
// and Special Summons it to the opponent's field: the summon to my field is still answered once the
// chain is over.
TEST(ThunderDragon, TheTrapAnswersASummonToMyFieldOfACardThatMovedOnSince) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_THUNDER});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card dragon =
      board.Place(me, LOCATION_GRAVE,
                  {.type = TYPE_EFFECT, .setcodes = {SET_THUNDER_DRAGON}, .race = RACE_THUNDER});
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummon(dragon, me, {.ignore_conditions = true});
            Duel::Remove(dragon, POS_FACEUP, REASON_EFFECT);
            Duel::SpecialSummon(dragon, opponent, {.to = opponent, .ignore_conditions = true});
          })
      .Trigger(trap)
      .Choose({spell})
      .Resolve();
  EXPECT_TRUE(dragon.IsControler(opponent));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

}  // namespace
