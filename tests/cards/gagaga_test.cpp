/*
 * Plays out the rules of a family of Xyz-minded monsters and their Spells and Traps on a simulated
 * duel, section by section for the cards concerned. A test sets up its own Board, scripts an
 * action with the answers it expects, resolves it, and then reads locations, statistics and Life
 * Points. Many scripts use Meanwhile to disturb a card between activation and resolution, which
 * separates what is fixed at activation from what is judged later. Refused activations are set up
 * with the other requirements met, so the refusal points to a single rule. Numbers such as 1000
 * Attack that no line sets are the defaults of the plain cards.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kTributer = 2948263, kBrawler = 12014404, kGuard = 12423762, kPairer = 12908094,
                   kCounter = 13166204, kBreaker = 17494901, kReviver = 19667590,
                   kShielded = 19700943, kCaller = 21715135, kDrawer = 21831848, kLifter = 23720856,
                   kLeveler = 26082117, kField = 26493435, kMaterial = 28884172;

const Plain kGagaga = {.type = TYPE_EFFECT, .setcodes = {SET_GAGAGA}};
// The Attack differs from the default 1000 so that twice this card's Attack, 2400, can be told
// apart in the tributer's test.
const Plain kGogogo = {.type = TYPE_EFFECT, .setcodes = {SET_GOGOGO}, .attack = 1200};
const Plain kUtopia = {.type = TYPE_EFFECT, .setcodes = {SET_UTOPIA}};

// ---- The Xyz monster that burns or fights

TEST(Gagaga, TheBrawlerBurnsInDefensePositionAsItIsAtResolution) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
  // Two materials: one pays for the activation, and the other stays so that the later refusal
  // cannot be blamed on a missing cost.
  board.Attach(xyz);
  board.Attach(xyz);
  board.Activate(xyz)
      .ChooseAny()
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_FALSE(board.CanActivate(xyz)) << "once per turn";
}

TEST(Gagaga, TheBrawlerInAttackPositionGainsOnlyAtTheStartOfEachBattle) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
  board.Attach(xyz);
  board.Activate(xyz).Resolve();
  // Resolution alone changes neither its Attack nor the opponent's Life Points; the boost waits
  // for a battle.
  EXPECT_EQ(xyz.GetAttack(), 1800);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // 2500 lies between the brawler's plain 1800 and its boosted 2800, so the winner of the battle
  // tells whether the boost was given.
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 2500, .defense = 0});
  board.Attack(xyz, victim).Resolve();
  // 2800 against 2000: the monster is destroyed, and the boost ends with the Damage Step.
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  EXPECT_EQ(xyz.GetAttack(), 1800);
}

// The boost holds the card that resolved: turned face-down and up while the link waits it still
// gets it; banished and returned meanwhile it is a new card and gets nothing; and once given, the
// boost goes when the card is turned face-down.
TEST(Gagaga, TheBrawlerFightsBoostedOnlyWhileItStaysTheSameCard) {
  // The flag after_resolution says when the card is disturbed: while the link waits, or after the
  // boost has been given.
  struct Case {
    WhileItWaits befalls;
    bool after_resolution;
    bool boosted;
  };
  for (auto [befalls, after_resolution, boosted] : {Case{kTurnedFaceDownAndUp, false, true},
                                                    {kBanishedAndReturned, false, false},
                                                    {kTurnedFaceDownAndUp, true, false}}) {
    SCOPED_TRACE(testing::Message() << befalls.what << (after_resolution ? " after" : " waiting"));
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
    board.Attach(xyz);
    Play play = board.Activate(xyz);
    // The disturbance is added to the waiting link before Resolve runs it; the cast drops the
    // returned Play, since the script goes on through the named one.
    if (!after_resolution) (void)play.Meanwhile([&] { befalls.befalls(xyz); });
    play.Resolve();
    // Here the link is finished, so the disturbance comes as a separate effect of the opponent.
    if (after_resolution) board.Do(opponent, [&](const Call&) { befalls.befalls(xyz); }).Resolve();
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 2500, .defense = 0});
    board.Attack(xyz, victim).Resolve();
    EXPECT_EQ(victim.IsLocation(LOCATION_GRAVE), boosted);
    EXPECT_EQ(Duel::GetLP(opponent), boosted ? 7200 : 8000);
    EXPECT_EQ(Duel::GetLP(me), boosted ? 8000 : 8000 - 700);
  }
}

TEST(Gagaga, TheBrawlerGetsNothingOnADirectAttack) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
  board.Attach(xyz);
  board.Activate(xyz).Resolve();
  board.Attack(xyz).Resolve();
  // The plain 1800 gets through: without a monster to battle there is no boost.
  EXPECT_EQ(Duel::GetLP(opponent), 6200);
}

// ---- The guard in the hand

TEST(Gagaga, TheGuardAnswersOnlyADirectAttackOfTheOpponents) {
  for (bool direct : {true, false}) {
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_HAND, kGuard);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (direct) {
      // The guard's arrival changes what can be attacked, so the opponent is asked about the
      // attack again and gives it up.
      board.Attack(attacker).Trigger(guard).By(opponent).No().Resolve();
      EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
    } else {
      // With 2000 Defense against 500 Attack my monster holds, and the attack is not a direct one,
      // so the guard must stay in the hand.
      Card mine = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 2000},
                              {.position = POS_FACEUP_DEFENSE});
      board.Attack(attacker, mine).NeverOffering(guard).Resolve();
      EXPECT_TRUE(guard.IsLocation(LOCATION_HAND));
    }
  }
}

TEST(Gagaga, TheGuardDiscardsToSurviveTheBattle) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  // The guard's effect needs a card to discard, and this is the only one in the hand.
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // At 3000 Attack the battle would destroy the guard without its shield.
  board.Attack(attacker, guard).Trigger(guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  // The protection must not outlast the turn.
  EXPECT_FALSE(guard.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
}

// The guard turned face-down and up again while its link waits is still the card in the battle,
// and survives it; one banished and returned is a new card, out of the battle, and is not shielded.
TEST(Gagaga, TheGuardShieldsOnlyTheCardThatWasTargeted) {
  // The flag says whether the card came back as a new one, which also decides whether the opponent
  // is asked about the attack again.
  for (auto [fate, returned] :
       {std::pair(kTurnedFaceDownAndUp, false), {kBanishedAndReturned, true}}) {
    SCOPED_TRACE(fate.what);
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    board.Place(me, LOCATION_HAND, Plain{});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Play play = board.Attack(attacker, guard).Trigger(guard).Meanwhile([&, fate = fate] {
      fate.befalls(guard);
    });
    if (returned) (void)play.By(opponent).No();  // the attack is not aimed again
    play.Resolve();
    EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
    // False for both, for different reasons: the shield that saved the first has already run out,
    // and the second never received one.
    EXPECT_EQ(static_cast<bool>(guard.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE)), false);
    if (!returned) {
      // The shield prevents destruction but not battle damage, so the difference in Attack is
      // still paid.
      EXPECT_EQ(Duel::GetLP(me), 8000 - (3000 - guard.GetAttack()));
    }
  }
}

// ---- The pairer

struct PairerBoard {
  // The board must stay the first member: members are initialised in the order of their
  // declaration, and the two below place their cards on it.
  Board board;
  Card pairer = board.Place(me, LOCATION_HAND, kPairer);
  Card xyz = board.Place(me, LOCATION_EXTRA, kBrawler);
};

TEST(Gagaga, ThePairerXyzSummonsWithItsPartnerAsEachOthersLevel) {
  PairerBoard b;
  Card partner = b.board.Place(me, LOCATION_GRAVE, kGagaga);
  // It would fit as well, but it is of none of the listed archetypes.
  Card other = b.board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT});
  // Gives it a way to be Xyz Summoned with the same two monsters, so its absence from the offer
  // can only come from its archetype.
  Xyz::AddProcedure(other, {.level = 4, .count = 2});
  b.board.Activate(b.pairer).Choose({partner}).Offering({b.xyz}).Choose({b.xyz}).Resolve();
  EXPECT_TRUE(b.xyz.IsXyzSummoned());
  // The pairer came from the hand and its partner from the Graveyard, and both end up as the
  // materials.
  EXPECT_TRUE(b.xyz.GetOverlayGroup().Equal(Group::FromCards({b.pairer, partner})));
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));
  // The second copy gets a partner and an Xyz monster of its own, which leaves the spent use as
  // the reason for the refusal.
  Card second = b.board.Place(me, LOCATION_HAND, kPairer);
  b.board.Place(me, LOCATION_HAND, kGagaga);
  b.board.Place(me, LOCATION_EXTRA, kBrawler);
  EXPECT_FALSE(b.board.CanActivate(second)) << "once per turn by name";
}

TEST(Gagaga, ThePairerSummonsNothingOnceItHasLeftTheHand) {
  PairerBoard b;
  Card partner = b.board.Place(me, LOCATION_GRAVE, kGagaga);
  b.board.Activate(b.pairer)
      .Meanwhile([&] { Duel::SendtoGrave(b.pairer, REASON_EFFECT); })
      .Resolve();
  // The partner stays in the Graveyard too: with one of the pair missing, the other is not
  // summoned alone.
  EXPECT_TRUE(b.pairer.IsLocation(LOCATION_GRAVE) && partner.IsLocation(LOCATION_GRAVE));
}

TEST(Gagaga, ThePairerSummonsNothingOnceItsPartnerHasLeft) {
  PairerBoard b;
  Card partner = b.board.Place(me, LOCATION_GRAVE, kGagaga);
  b.board.Activate(b.pairer)
      .Meanwhile([&] { Duel::Remove(partner, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // The same rule from the other side: without its partner the pairer does not leave the hand.
  EXPECT_TRUE(b.pairer.IsLocation(LOCATION_HAND));
}

TEST(Gagaga, ThePairerNeedsAPartnerOfTheFourArchetypesThatFitsAnXyzMonster) {
  struct Case {
    Plain partner;
    bool offered;
  };
  // The third row has an archetype outside the four. The last has a right archetype but is Level
  // 3, which fits no Xyz monster here.
  for (auto [partner, offered] :
       {Case{kGagaga, true},
        {{.type = TYPE_EFFECT, .setcodes = {SET_DODODO}}, true},
        {{.type = TYPE_EFFECT, .setcodes = {SET_DJINN}}, false},
        {{.type = TYPE_EFFECT, .setcodes = {SET_GAGAGA}, .level = 3}, false}}) {
    PairerBoard b;
    b.board.Place(me, LOCATION_HAND, partner);
    EXPECT_EQ(b.board.CanActivate(b.pairer), offered);
  }
  // Two monsters arrive together, so two of the five zones must be free: 3 filled leaves two, 4
  // leaves only one.
  for (auto [filled, offered] : {std::pair(3, true), {4, false}}) {
    PairerBoard b;
    b.board.Place(me, LOCATION_HAND, kGagaga);
    b.board.Fill(me, LOCATION_MZONE, filled);
    EXPECT_EQ(b.board.CanActivate(b.pairer), offered) << filled;
  }
  PairerBoard b;
  b.board.Place(me, LOCATION_HAND, kPairer);
  EXPECT_FALSE(b.board.CanActivate(b.pairer)) << "not a card of its own name";
  // A proper partner is now available, so the refusal below is due to the effect applied next.
  b.board.Place(me, LOCATION_GRAVE, kGagaga);
  // A player under this effect cannot Special Summon two monsters at once, and the pairer's effect
  // does just that.
  b.board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(b.board.CanActivate(b.pairer));
}

// ---- The leveler

TEST(Gagaga, TheLevelerTakesADeclaredLevelUntilItsEffectsAreNegated) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  board.Activate(leveler).Announce(6).Resolve();
  EXPECT_EQ(leveler.GetLevel(), 6);
  EXPECT_FALSE(board.CanActivate(leveler)) << "once per turn";
  // Negating the monster afterwards must also undo the Level it has already taken, back from 6 to
  // 4.
  board.Do(opponent, [&](const Call& call) { step::NegateMonster(call.Handler(), leveler); })
      .Resolve();
  EXPECT_EQ(leveler.GetLevel(), 4);
  // The bar on its use as Synchro Material holds even while its effects are negated.
  EXPECT_FALSE(leveler.IsCanBeSynchroMaterial());
}

TEST(Gagaga, TheLevelerTurnedFaceDownKeepsItsLevel) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  board.Activate(leveler)
      .Announce(6)
      .Meanwhile([&] { Duel::ChangePosition(leveler, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again so that its Level can be read: 4 shows that the announced 6 was never given,
  // not just hidden.
  Duel::ChangePosition(leveler, POS_FACEUP_ATTACK);
  EXPECT_EQ(leveler.GetLevel(), 4);
}

// ---- The lifter

TEST(Gagaga, TheLifterComesOutBesideAGagagaOrZubabaOfAnotherName) {
  struct Case {
    Plain beside;
    bool offered;
  };
  for (auto [beside, offered] : {Case{kGagaga, true},
                                 {{.type = TYPE_EFFECT, .setcodes = {SET_ZUBABA}}, true},
                                 {kGogogo, false},
                                 {{.code = kLifter}, false}}) {
    Board board;
    Card lifter = board.Place(me, LOCATION_HAND, kLifter);
    // The lifter's own name has to come from its passcode, so this row places that card and not
    // the plain data.
    if (beside.code == kLifter) {
      board.Place(me, LOCATION_MZONE, kLifter);
    } else {
      board.Place(me, LOCATION_MZONE, beside);
    }
    // Index 0 is the summon from the hand, and index 1 further down is the revival from the
    // Graveyard.
    EXPECT_EQ(board.CanActivate(lifter, 0), offered);
  }
  Board board;
  Card lifter = board.Place(me, LOCATION_HAND, kLifter);
  Card gagaga = board.Place(me, LOCATION_MZONE, kGagaga, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(lifter, 0)) << "face-down";
  Duel::ChangePosition(gagaga, POS_FACEUP_ATTACK);
  board.Activate(lifter, 0).Resolve();
  EXPECT_TRUE(lifter.IsLocation(LOCATION_MZONE));
  // The Gagaga is still face-up, so this fresh copy is refused because the use counts for the
  // name.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLifter), 0)) << "once per turn";
  // Gives the revival a target, without which it would be closed for a reason other than its
  // count.
  board.Place(me, LOCATION_GRAVE, kGogogo);
  EXPECT_TRUE(board.CanActivate(lifter, 1)) << "a count of its own";
}

// The revival declares its target.
TEST(Gagaga, TheLifterRevivesADododoAndLocksTheExtraDeckToXyzMonsters) {
  Board board;
  Card lifter = board.Place(me, LOCATION_MZONE, kLifter);
  Card dododo = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_DODODO}});
  board.Place(me, LOCATION_GRAVE, kGagaga);
  board.Activate(lifter, 1)
      .Choose({dododo})
      .Inspect([dododo] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, dododo, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(dododo.IsLocation(LOCATION_MZONE));
  // Placed only after the resolution and bound all the same: the lock rests on the player, not on
  // the cards present when it began.
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kBrawler)));
  // A plain monster in the hand stays free, because this lock covers only the Extra Deck.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  // The lock also leaves this marker effect on an Extra Deck card that it bars.
  EXPECT_TRUE(fusion.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(board.CanActivate(lifter, 1)) << "once per turn";
}

TEST(Gagaga, TheLifterLocksEvenWhenItsTargetIsGone) {
  Board board;
  Card lifter = board.Place(me, LOCATION_MZONE, kLifter);
  Card gogogo = board.Place(me, LOCATION_GRAVE, kGogogo);
  board.Activate(lifter, 1)
      .Choose({gogogo})
      .Meanwhile([&] { Duel::Remove(gogogo, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION})));
}

// ---- The material

// The revival declares its target.
TEST(Gagaga, TheMaterialRevivesAGagagaOfAnotherNameAndLocksTheRest) {
  Board board;
  Card material = board.Place(me, LOCATION_MZONE, kMaterial);
  // A Gagaga of the material's own name: the list offered below leaves it out.
  Card same = board.Place(me, LOCATION_GRAVE, kMaterial);
  Card gagaga = board.Place(me, LOCATION_GRAVE, kGagaga);
  // Still in the Graveyard afterwards, so the second activation is refused for its count and not
  // for want of a target.
  Card spare = board.Place(me, LOCATION_GRAVE, kGagaga);
  board.Activate(material, 0)
      .Offering({gagaga, spare})
      .Choose({gagaga})
      .Inspect([gagaga] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, gagaga, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(gagaga.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(material, 0)) << "once per turn";
  EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
  // Unlike the lifter's, this lock reaches the hand as well, and it lets Gagaga monsters through.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kGagaga)));
}

TEST(Gagaga, TheMaterialDetachedForAnXyzEffectRaisesAnXyzMonstersAttack) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
  Card material = board.Attach(xyz, kMaterial);
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  // The first choice detaches the material as the brawler's cost, and that sends it to the
  // Graveyard and opens its trigger. The second picks the monster to raise, as the brawler would
  // do too.
  board.Activate(xyz).Choose({material}).Trigger(material).Choose({other}).Resolve();
  // 1000 + 500, until the end of the turn.
  EXPECT_EQ(other.GetAttack(), 1500);
  board.EndTurn().Resolve();
  EXPECT_EQ(other.GetAttack(), 1000);
}

TEST(Gagaga, TheMaterialGivesNothingToATargetTurnedFaceDown) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
  Card material = board.Attach(xyz, kMaterial);
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Activate(xyz)
      .Choose({material})
      .Trigger(material)
      .Choose({other})
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again to read its Attack: a target that was face-down at resolution received
  // nothing, even later.
  Duel::ChangePosition(other, POS_FACEUP_ATTACK);
  EXPECT_EQ(other.GetAttack(), 1000);
}

TEST(Gagaga, TheMaterialSentOtherwiseGivesNothing) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBrawler);
  Card material = board.Attach(xyz, kMaterial);
  // The reason is a cost, but not the cost of an Xyz monster's effect, so leaving the Xyz monster
  // is not enough.
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(material, REASON_COST); })
      .NeverOffering(material)
      .Resolve();
  // From the hand it was not a material at all, and the trigger stays closed again.
  Card discarded = board.Place(me, LOCATION_HAND, kMaterial);
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(discarded, REASON_COST); })
      .NeverOffering(discarded)
      .Resolve();
}

// ---- The Trap that answers a targeting monster effect

TEST(Gagaga, TheCounterNegatesDestroysAndBurnsByTheHigherStatistic) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCounter);
  Card mine = board.Place(me, LOCATION_MZONE, kGagaga);
  Card theirs =
      board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
  board.Activate(theirs).Choose({mine}).Respond(trap).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // The damage equals the destroyed monster's 1000.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(Gagaga, TheCounterAnswersOnlyAnOpponentsMonsterEffectOnAFaceupGagaga) {
  struct Case {
    Plain target;
    CardType source;
    bool offered;
  };
  // One condition fails per refused row: the effect comes from a Trap, or the target is no Gagaga.
  // The last row meets both.
  for (auto [target, source, offered] : {Case{kGagaga, TYPE_TRAP, false},
                                         {kGogogo, TYPE_MONSTER, false},
                                         {kGagaga, TYPE_MONSTER, true}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounter);
    Card mine = board.Place(me, LOCATION_MZONE, target);
    Card theirs = board.PlaceQuick(opponent, source, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    if (offered) {
      board.Activate(theirs).Choose({mine}).Respond(trap).Resolve();
      EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    } else {
      board.Activate(theirs).Choose({mine}).NeverOffering(trap).Resolve();
      // With no answer from the Trap the destruction goes through, so the refused rows also show
      // that the threat was real.
      EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    }
  }
}

// The targeting monster moved on while the Trap waits: turned face-down and back or taken, it is
// still the card of the negated effect and is destroyed for its damage; banished and put back, it
// is a new card, and only the negation is left.
TEST(Gagaga, TheCounterDestroysTheSourceOnlyWhileItIsStillTheCardOfItsEffect) {
  struct Case {
    Disturbance way;
    bool destroyed;
  };
  for (auto [way, destroyed] : {Case{Disturbance::kTurnedAndBack, true},
                                {Disturbance::kTaken, true},
                                {Disturbance::kPutBack, false}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounter);
    Card mine = board.Place(me, LOCATION_MZONE, kGagaga);
    Card theirs =
        board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
    board.Activate(theirs)
        .Choose({mine})
        .Respond(trap)
        .Meanwhile([&] { Undergo(theirs, way); })
        .Resolve();
    // Expected in every row: the negation does not depend on what became of the source.
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), destroyed);
    // Damage goes together with the destruction: 1000 if the source was destroyed, none if it
    // returned as a new card.
    EXPECT_EQ(Duel::GetLP(opponent), destroyed ? 7000 : 8000);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

// ---- The Trap that destroys

TEST(Gagaga, TheBreakerNeedsAFaceupGagagaAndDestroysAnotherCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBreaker);
  Card gagaga = board.Place(me, LOCATION_MZONE, kGagaga, {.position = POS_FACEDOWN_DEFENSE});
  Card victim = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // Face-down, the Gagaga does not meet the condition, though there is already a card to destroy.
  EXPECT_FALSE(board.CanActivate(trap));
  Duel::ChangePosition(gagaga, POS_FACEUP_ATTACK);
  board.Activate(trap).Choose({victim}).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
}

// ---- The Spell that calls from the Deck

TEST(Gagaga, TheCallerSummonsFromTheDeckAndThenAllowsOnlyXyzSummons) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Card gagaga = board.Place(me, LOCATION_DECK, kGagaga);
  // The Spell needs an opponent's monster facing my empty field before it can be activated.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(gagaga.IsLocation(LOCATION_MZONE));
  // Even a Gagaga is barred here: what the lock allows is the way of summoning, not the archetype.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kGagaga)));
  Card xyz = board.Place(me, LOCATION_EXTRA, kBrawler);
  // Placed straight onto the field, so the lock does not concern it; it is the second material for
  // the Xyz Summon.
  Card other = board.Place(me, LOCATION_MZONE, kGagaga);
  board.SpecialSummon(xyz).Choose({gagaga, other}).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
}

TEST(Gagaga, TheCallerNeedsAnEmptyFieldFacingAMonsterAndNoEarlierSummon) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_DECK, kGagaga);
  EXPECT_FALSE(board.CanActivate(spell)) << "the opponent has no monster";
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(spell));
  Card summoned = board.Place(me, LOCATION_HAND, Plain{});
  board.SummonByEffect(summoned).Resolve();
  // Leaves my field empty again, so the refusal below comes from the earlier summon and not from a
  // monster in the way.
  Duel::SendtoGrave(summoned, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(spell)) << "after a Special Summon other than an Xyz Summon";
}

TEST(Gagaga, TheCallerIsOncePerTurnEvenWhenItFoundNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Card gagaga = board.Place(me, LOCATION_DECK, kGagaga);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(gagaga, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  // Puts a target back. My field is empty and nothing was summoned, so only the count can refuse
  // the second copy.
  board.Place(me, LOCATION_DECK, kGagaga);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCaller)));
}

// ---- The Spell that draws

TEST(Gagaga, TheDrawerBanishesThreeGagagaMonstersFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDrawer);
  Group grave = board.Fill(me, LOCATION_GRAVE, 3, kGagaga);
  // Three more on the field, which must stay there: the cost is taken from the Graveyard alone.
  board.Fill(me, LOCATION_MZONE, 3, kGagaga);
  // This count includes the Spell itself, so a net gain of one means two cards drawn: the hand
  // loses 1 and gains 2.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell).Choose(grave).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);
}

TEST(Gagaga, TheDrawerCountsOnlyTheGraveyardUnlessMonstersAreBanishedFromTheField) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDrawer);
  board.Fill(me, LOCATION_GRAVE, 2, kGagaga);
  // Brings the Graveyard to three monsters but only two Gagaga, which is still one short.
  board.Place(me, LOCATION_GRAVE, kGogogo);
  board.Fill(me, LOCATION_MZONE, 3, kGagaga);
  EXPECT_FALSE(board.CanActivate(spell));
  // Under this effect the three on the field count as well: 2 + 3 = 5, and three are enough.
  board.Affect(me, kBanishFromFieldInstead);
  EXPECT_TRUE(board.CanActivate(spell));
}

// ---- The Field Spell

static void SummonUtopias(Board& board, int events) {
  // Every pass is a separate summon, and so a separate counter on the Field Spell. Sending the
  // monster away keeps the zones free for the next one.
  for (int i = 0; i < events; ++i) {
    Card utopia = board.Place(me, LOCATION_HAND, kUtopia);
    board.SummonByEffect(utopia).Resolve();
    Duel::SendtoGrave(utopia, REASON_RULE);
  }
}

TEST(Gagaga, TheFieldGainsOneCounterASummonAndGivesEachMonster200ForEach) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Group pair = Group::FromCards(
      {board.Place(me, LOCATION_HAND, kUtopia), board.Place(me, LOCATION_HAND, kUtopia)});
  // Two Utopia monsters arrive in a single summon, which adds one counter and not two.
  board.Do(me, [&](const Call& call) { Duel::SpecialSummon(pair, call.tp); }).Resolve();
  EXPECT_EQ(field.GetCounter(CounterKind{0x30}), 1);
  Duel::SendtoGrave(pair, REASON_RULE);
  SummonUtopias(board, 2);
  // Neither of these two summons adds a counter: the first is the opponent's, and the second is of
  // another archetype.
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kUtopia)).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kGagaga)).Resolve();
  EXPECT_EQ(field.GetCounter(CounterKind{0x30}), 3);
  // Three counters of 200 each on a base of 1000.
  EXPECT_EQ(mine.GetAttack(), 1600);
  EXPECT_EQ(mine.GetDefense(), 1600);
}

TEST(Gagaga, TheFieldPaysTwoCountersToCallFromTheDeckOncePerTurn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  SummonUtopias(board, 4);
  Card gogogo = board.Place(me, LOCATION_DECK, kGogogo);
  // A second target stays in the Deck and two counters stay on the field, so the later refusal can
  // only be the limit of one use per turn.
  board.Place(me, LOCATION_DECK, kGogogo);
  board.Activate(field).Choose({gogogo}).Resolve();
  EXPECT_TRUE(gogogo.IsLocation(LOCATION_MZONE));
  // Four counters less the two paid leave two: 1000 + 2 x 200 = 1400.
  EXPECT_EQ(mine.GetAttack(), 1400);
  EXPECT_FALSE(board.CanActivate(field)) << "once per turn";
}

TEST(Gagaga, TheFieldCallsNothingOnceItHasLeft) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  SummonUtopias(board, 2);
  Card gogogo = board.Place(me, LOCATION_DECK, kGogogo);
  // The counters are paid at activation, but the Field Spell is destroyed before resolution, and
  // then the Deck must stay untouched.
  board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(gogogo.IsLocation(LOCATION_DECK));
}

// ---- The Gogogo monsters

TEST(Gagaga, TheReviverAnswersAGogogoThatYouSummonAndForgoesTheBattlePhase) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  // A second copy waits in the same Graveyard to show that the use counts for the name.
  Card copy = board.Place(me, LOCATION_GRAVE, kReviver);
  Group gogogos = Group::FromCards(
      {board.Place(me, LOCATION_HAND, kGogogo), board.Place(me, LOCATION_HAND, kGogogo)});
  board.SummonByEffect(gogogos.GetFirst()).Trigger(reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE) && reviver.IsDefensePos());
  // The price of the revival: no Battle Phase for the rest of this turn.
  EXPECT_FALSE(board.CanEnterBattlePhase());
  // Another Gogogo, so the event is right; the use that the first copy spent keeps this one
  // closed.
  board.SummonByEffect(gogogos[1]).NeverOffering(copy).Resolve();
}

TEST(Gagaga, TheReviverIgnoresAnotherArchetypeAndTheOpponentsSummon) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kGagaga)).NeverOffering(reviver).Resolve();
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kGogogo))
      .NeverOffering(reviver)
      .Resolve();
}

TEST(Gagaga, TheTributerComesOutOnlyByTributingAGogogoAndGainsTwiceItsAttack) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  // A monster that could be Tributed but has the wrong archetype, so the tributer still cannot
  // come out.
  board.Place(me, LOCATION_MZONE, kGagaga);
  EXPECT_FALSE(board.CanSpecialSummon(tributer));
  Card gogogo = board.Place(me, LOCATION_MZONE, kGogogo);
  board.SpecialSummon(tributer).Choose({gogogo}).Resolve();
  EXPECT_TRUE(gogogo.IsLocation(LOCATION_GRAVE));
  // 1000 + 2 x 1200 = 3400.
  EXPECT_EQ(tributer.GetAttack(), 3400);
  Card grave = board.Place(me, LOCATION_GRAVE, kTributer);
  // Even with the revive limit ignored it stays in the Graveyard: its own condition bars a summon
  // by another card's effect.
  board.SummonByEffect(grave, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
}

TEST(Gagaga, TheTributerNegatesAnOpponentsMonsterEffectOnTheFieldOncePerTurn) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  // Tributing the 1200 Attack monster brings it to 3400, enough to pay 1500 twice.
  board.SpecialSummon(tributer).Choose({board.Place(me, LOCATION_MZONE, kGogogo)}).Resolve();
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  Card first = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  Card second = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(spell).NeverOffering(tributer).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
  // The negation is forced. The opponent gains nothing here, and the tributer pays for it: 3400 -
  // 1500 = 1900.
  board.Activate(first).Forced(tributer).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
  EXPECT_EQ(tributer.GetAttack(), 1900);
  // 1900 would still cover another 1500, so the once-per-turn limit is what lets this effect
  // through.
  board.Activate(second).NeverOffering(tributer).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9000) << "once per turn";
}

TEST(Gagaga, TheTributerNegatesOnlyWith1500AttackOrMore) {
  for (auto [attack, negated] : {std::pair(1500, true), {1499, false}}) {
    Board board;
    Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
    // Placed directly, it has its base 1000 Attack, so the change is +500 or +499 and lands
    // exactly on either side of the limit.
    board.Affect(tributer, EFFECT_UPDATE_ATTACK, attack - 1000);
    Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
    // The trigger goes off in both rows; whether the Attack is enough decides only if it negates.
    board.Activate(theirs).Forced(tributer).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), negated ? 8000 : 8500) << attack;
    // It pays its whole 1500 in the first row and nothing in the second.
    EXPECT_EQ(tributer.GetAttack(), negated ? 0 : attack);
  }
}

TEST(Gagaga, TheTributerHalvesTheOpponentsBattleDamage) {
  Board board;
  Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
  board.Attack(tributer).Resolve();
  // A direct attack with 1000 is cut to 500.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

// ---- The Dododo monster

TEST(Gagaga, TheShieldedCannotBeNormalSummonedAndIgnoresOtherCardsWhileItAttacks) {
  Board board;
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kShielded)));
  Card shielded = board.Place(me, LOCATION_MZONE, kShielded);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  // The Trap answers once there is an attacker, so it tries to destroy the monster while its
  // protection applies.
  board.Attack(shielded).RespondWhen([] { return bool(Duel::GetAttacker()); }, trap).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_MZONE));
  // The attack still lands for the monster's full 1900.
  EXPECT_EQ(Duel::GetLP(opponent), 6100);
  board.Destroy(opponent, shielded).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_GRAVE)) << "only until the end of the Damage Step";
}

}  // namespace
