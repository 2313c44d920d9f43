/*
 * Checks nine cards by playing small duels and comparing locations, positions, attack and life
 * points with what the rules give. A Board is filled with Place, a call such as Attack, Activate
 * or EndTurn opens a play, and the steps chained to it give the answers and offers expected, in
 * order, up to Resolve. The tests also call Duel directly on the same duel, so line order is part
 * of each scenario: turns ended, cards lost and once-per-turn effects used carry over to the lines
 * below. Loops over cases build a new Board for each row, so nothing leaks from one row to the
 * next.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kReplacer = 10860121, kAvenger = 11958188, kPiercer = 16157341;
constexpr Passcode kShelter = 23857661, kReturner = 23979249, kPair = 29981935;
constexpr Passcode kXyz = 1855932, kBanisher = 11221418, kRecycler = 30338466;

// Sets type, archetype and race and leaves the other fields at their defaults. A test passes a
// race or type where that is what decides the outcome.
Plain Member(Race race = RACE_BEASTWARRIOR, CardType type = TYPE_EFFECT) {
  return {.type = type, .setcodes = {SET_BUJIN}, .race = race};
}
const Plain kWarrior = Member();
// Stands where an Xyz Monster of the archetype is needed without the mill that kXyz triggers on
// its own Xyz Summon.
const Plain kBujinXyz = Member(RACE_BEASTWARRIOR, TYPE_XYZ | TYPE_EFFECT);
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// ---- The hand monsters

TEST(Bujin, ABeastWarriorLostInBattleIsReplacedFromTheDeckOncePerTurn) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kReplacer);
  Card copy = board.Place(me, LOCATION_HAND, kReplacer);
  Card first = board.Place(me, LOCATION_MZONE, kWarrior);
  Card second = board.Place(me, LOCATION_MZONE, kWarrior);
  Card wanted = board.Place(me, LOCATION_DECK, Member(RACE_BEAST));
  // An effect monster outside the archetype, there to be left out of the offer below.
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_EFFECT});
  // With 3000 attack the attacker wins the battle, so the member is the one destroyed.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, first).By(me).Trigger(card).Offering({wanted}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && wanted.IsLocation(LOCATION_MZONE));
  board.Attack(other, second).By(me).NeverOffering(copy).Resolve();
}

// The rows change one condition at a time: a Beast destroyed by battle, a Beast-Warrior destroyed
// by an effect, and a Beast-Warrior destroyed by battle, which is the one that offers the card.
TEST(Bujin, OnlyABeastWarriorLostInBattleCallsTheReplacement) {
  for (auto [race, by_battle, offered] : {std::tuple(RACE_BEAST, true, false),
                                          {RACE_BEASTWARRIOR, false, false},
                                          {RACE_BEASTWARRIOR, true, true}}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_HAND, kReplacer);
    Card member = board.Place(me, LOCATION_MZONE, Member(race));
    // A valid replacement waits in the Deck in every row, so a missing offer comes from how the
    // member was lost or from its race, not from having nothing to summon.
    board.Place(me, LOCATION_DECK, kWarrior);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Play play = by_battle ? board.Attack(attacker, member) : board.Destroy(opponent, member);
    (offered ? play.By(me).Decline(card) : play.NeverOffering(card)).Resolve();
    // Holds in all three rows, since the row that gets the offer declines it and so never pays
    // with the card.
    EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  }
}

TEST(Bujin, AnyBujinLostInBattleLetsTheAvengerDestroyTheVictor) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kAvenger);
  // A Fish, because the avenger looks at the archetype and not at the race, unlike the replacement
  // above.
  Card member = board.Place(me, LOCATION_MZONE, Member(RACE_FISH));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, member).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && attacker.IsReason(REASON_EFFECT));

  // The counterpart: a monster without the archetype falls in the same kind of battle, and the
  // avenger held in the hand is not offered.
  Board other({.turn_player = opponent});
  Card held = other.Place(me, LOCATION_HAND, kAvenger);
  Card plain = other.Place(me, LOCATION_MZONE, {});
  other.Attack(other.Place(opponent, LOCATION_MZONE, {.attack = 3000}), plain)
      .NeverOffering(held)
      .Resolve();
}

// The fallen member is banished by the cost of the turn player's trigger before the avenger is
// activated: it no longer names its victor, which is still in the battle and still falls.
TEST(Bujin, TheAvengerDestroysTheVictorOfAMemberBanishedBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kAvenger);
  Card member = board.Place(me, LOCATION_MZONE, Member(RACE_FISH));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card payer = board.Place(opponent, LOCATION_MZONE);
  // This trigger belongs to the turn player and is mandatory, so it takes its place on the chain,
  // and pays its cost, before my optional trigger from the hand is offered.
  ForcedTrigger(payer, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetCost([member](const Call& call) {
        // A probe only asks whether the cost could be paid, so it must answer without moving the
        // member. The real call then banishes it and reports the cost as paid.
        if (call.IsProbe()) return member.IsAbleToRemoveAsCost();
        Duel::Remove(member, POS_FACEUP, REASON_COST);
        return true;
      })
      .Register();
  board.Attack(attacker, member).By(me).Trigger(card).Resolve();
  // Stops the test if the cost did not banish the member, since the checks below would then prove
  // nothing about a victor found without it.
  ASSERT_TRUE(member.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && attacker.IsReason(REASON_EFFECT));
  // The payer is on the same side as the victor and survives, so the avenger destroyed the monster
  // that fought and not just some monster of the opponent.
  EXPECT_TRUE(payer.IsOnField());
}

// The fallen member is banished in answer to the avenger, which forgets what destroyed it: the
// avenger still destroys the victor that it found as it was activated.
TEST(Bujin, TheAvengerStillDestroysTheVictorOnceTheFallenMemberIsBanished) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kAvenger);
  Card member = board.Place(me, LOCATION_MZONE, Member(RACE_FISH));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Destruction by battle is answered within the Damage Step, so the trap needs the flag that lets
  // it be activated there. As the later link it resolves first, and the member is gone before the
  // avenger resolves.
  Card banisher = board.PlaceQuick(
      opponent, TYPE_TRAP,
      {.operation = [member](const Call&) { Duel::Remove(member, POS_FACEUP, REASON_EFFECT); }},
      EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, member).By(me).Trigger(card).Respond(banisher).Resolve();
  ASSERT_TRUE(member.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && attacker.IsReason(REASON_EFFECT));
}

// Follows three copies through one turn: one whose target is face-down at resolution, one that
// works, and one that cannot be activated, first for want of a target and then for want of a
// Battle Phase.
TEST(Bujin, ThePiercerGivesAFaceupMemberPiercingDamageWhileABattlePhaseIsAhead) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPiercer);
  Card copy = board.Place(me, LOCATION_HAND, kPiercer);
  Card member = board.Place(me, LOCATION_MZONE, Member(RACE_BEASTWARRIOR), {});
  // Neither this face-down member nor the monster without the archetype on the next line appears
  // in the offer below.
  board.Place(me, LOCATION_MZONE, kWarrior, kSet);
  board.Place(me, LOCATION_MZONE, {});
  // With 0 defense the wall lets the attacker's whole attack through as piercing damage.
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0},
                          {.position = POS_FACEUP_DEFENSE});
  Card spare = board.Place(me, LOCATION_HAND, kPiercer);
  Card flipped = board.Place(me, LOCATION_MZONE, kWarrior);
  board.Activate(spare)
      .Offering({member, flipped})
      .Choose(flipped)
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the check, so that the missing effect cannot be put down to the
  // monster being face-down at that moment.
  Duel::ChangePosition(flipped, POS_FACEUP_ATTACK);
  EXPECT_FALSE(flipped.IsHasEffect(EFFECT_PIERCE)) << "it was face-down at resolution";
  board.Activate(card).Choose(member).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  // Takes away the one face-up member that does not pierce. What is left is a member that already
  // pierces, a face-down one and a monster outside the archetype, so the copy has no target.
  Duel::SendtoGrave(flipped, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(copy)) << "it already pierces";
  board.Attack(member, wall).Resolve();
  // Damage dealt to a Defense Position monster's controller shows that it pierced: 8000 less the
  // member's 1000 attack over 0 defense leaves 7000.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.ToMainPhase2().Resolve();
  // A new face-up member without piercing gives the copy a valid target again, so the phase is the
  // one reason left for the refusal.
  board.Place(me, LOCATION_MZONE, kWarrior);
  EXPECT_FALSE(board.CanActivate(copy)) << "no Battle Phase is ahead";
}

TEST(Bujin, TheShelterSparesMeEveryDamageForTheTurnButNotTheOpponent) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kShelter);
  // A monster without the archetype cannot pay the discard, so the shelter stays unavailable until
  // the Bujin below joins the hand.
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(card)) << "it needs a Bujin monster to discard";
  Card discarded = board.Place(me, LOCATION_HAND, kWarrior);
  board.Activate(card).Resolve();
  // Both cards are spent: the shelter is banished from the Graveyard and the Bujin takes its place
  // there.
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && discarded.IsLocation(LOCATION_GRAVE));
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.EndTurn().Resolve();
  // The same damage repeated in the next turn lands, 8000 to 7000, which shows that the protection
  // ended with the turn.
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

// ---- The returner

TEST(Bujin, TheReturnerAnswersAFaceupMemberBanishedFromTheFieldOrGraveyard) {
  struct Case {
    Location from;
    Position position;
    bool triggers;
  };
  // A face-up monster and a card in the Graveyard count as banished members. One banished
  // face-down from the field, or from the hand, does not trigger the returner.
  for (auto [from, position, triggers] : {Case{LOCATION_MZONE, POS_FACEUP_ATTACK, true},
                                          {LOCATION_GRAVE, POS_NONE, true},
                                          {LOCATION_MZONE, POS_FACEDOWN_DEFENSE, false},
                                          {LOCATION_HAND, POS_NONE, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kReturner);
    Card member = board.Place(me, from, kWarrior, {.position = position});
    Play play = board.Banish(opponent, member);
    (triggers ? play.By(me).Trigger(card) : play.NeverOffering(card)).Resolve();
    // One comparison serves both outcomes: the returner must stand in face-up Defense Position
    // where it triggered, and must not where it was never offered.
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE) && card.IsPosition(POS_FACEUP_DEFENSE), triggers);
  }
}

TEST(Bujin, ASearchWhileTheReturnerStandsDrawsAndDiscardsOnceAtTheEnd) {
  for (bool searched : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kReturner);
    Card first = board.Place(me, LOCATION_DECK, kWarrior);
    Card second = board.Place(me, LOCATION_DECK, kWarrior);
    if (searched) {
      // Both cards are added in a single move, yet the returner answers once at the end of the
      // turn rather than once for each card.
      board.Do(me, [&](const Call&) { Duel::SendtoHand(first + second, REASON_EFFECT); }).Resolve();
    } else {
      // Two cards reach the hand here as well, but by a draw, which does not count as a search.
      board.Do(me, [](const Call& call) { Duel::Draw(call.tp, 2, REASON_EFFECT); }).Resolve();
    }
    Play end = board.EndTurn();
    if (searched) {
      // The card chosen is the one to discard. It is taken after the draw.
      end.Trigger(card).Choose(first).Resolve();
      EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
      // Two cards searched, one drawn and one discarded: 2 + 1 - 1 = 2.
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
    } else {
      end.NeverOffering(card).Resolve();
    }
  }
}

TEST(Bujin, OnlyOneFaceupReturnerOfMineMayStand) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kReturner);
  Card second = board.Place(me, LOCATION_HAND, kReturner);
  // The opponent's copy stays face-up throughout, so the second check shows that it does not block
  // mine.
  board.Place(opponent, LOCATION_MZONE, kReturner);
  EXPECT_FALSE(board.CanSummon(second));
  board.Destroy(opponent, first).Resolve();
  EXPECT_TRUE(board.CanSummon(second)) << "the opponent's copy does not count";
}

// ---- The pair summoner

TEST(Bujin, ATributeCallsTwoMembersOfDifferentTypesInDefense) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kPair);
  Card copy = board.Place(me, LOCATION_MZONE, kPair);
  // The opponent's full field must not matter, since the two members are summoned to my side.
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card warrior = board.Place(me, LOCATION_DECK, kWarrior);
  // Shares the first choice's type, so once the warrior is chosen this one can no longer be the
  // second and stays in the Deck.
  Card twin = board.Place(me, LOCATION_DECK, kWarrior);
  Card beast = board.Place(me, LOCATION_DECK, Member(RACE_BEAST));
  board.Place(me, LOCATION_DECK, Member(RACE_BEAST));
  board.Place(me, LOCATION_DECK, kPair);
  board.Activate(card).Choose(warrior).Choose(beast).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(warrior.IsPosition(POS_FACEUP_DEFENSE) && beast.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(twin.IsLocation(LOCATION_DECK));
  // The Deck still holds a warrior and a beast, and two of my five zones are open, so the copy
  // lacks neither targets nor room and the limit alone stops it.
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn";
}

TEST(Bujin, TheTributeNeedsTwoTypesTwoZonesAndNoSpirit) {
  struct Case {
    Race second_race;
    int filled;
    bool spirit;
    bool offered;
  };
  // The pair summoner fills one zone itself and frees it as its own tribute. With 3 others, 5 - 4
  // + 1 = 2 zones are open, which is enough; with 4 others there is just 5 - 5 + 1 = 1. The second
  // row fails because both members share a type.
  for (auto [race, filled, spirit, offered] : {Case{RACE_BEAST, 3, false, true},
                                               {RACE_BEASTWARRIOR, 0, false, false},
                                               {RACE_BEAST, 4, false, false},
                                               {RACE_BEAST, 0, true, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kPair);
    board.Place(me, LOCATION_DECK, kWarrior);
    board.Place(me, LOCATION_DECK, Member(race));
    board.Fill(me, LOCATION_MZONE, filled);
    // Under this effect a player cannot Special Summon two monsters at the same time, which is
    // exactly what the tribute has to do.
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    EXPECT_EQ(board.CanActivate(card), offered);
  }
}

TEST(Bujin, FromTheGraveyardThePairSummonerEquipsItselfToAnXyzSummonedBujin) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kPair);
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Card a = board.Place(me, LOCATION_MZONE, kWarrior);
  Card b = board.Place(me, LOCATION_MZONE, kWarrior);
  board.Place(me, LOCATION_DECK, kWarrior);
  Card copy = board.Place(me, LOCATION_GRAVE, kPair);
  board.SpecialSummon(xyz).Choose({a, b}).Trigger(card).Resolve();
  EXPECT_EQ(card.GetEquipTarget(), xyz);
  Card other = board.Place(me, LOCATION_EXTRA, kBujinXyz);
  // This summon counts as an Xyz Summon too, as the check below confirms, so the copy would
  // qualify had the effect not been used already this turn.
  board.SummonByEffect(other, {.type = SUMMON_TYPE_XYZ}).NeverOffering(copy).Resolve();
  EXPECT_TRUE(other.IsXyzSummoned()) << "once per turn";
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // The equipped monster wins the battle, and its victim is banished instead of going to the
  // Graveyard.
  board.Attack(xyz, victim).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
}

// The Xyz Monster that has left the field before the equip resolves is equipped with nothing,
// neither where it went nor once it has come back as another monster.
TEST(Bujin, ThePairSummonerEquipsNoXyzThatLeftTheField) {
  for (bool back : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kPair);
    Card xyz = board.Place(me, LOCATION_EXTRA, kBujinXyz);
    board.SummonByEffect(xyz, {.type = SUMMON_TYPE_XYZ})
        .Trigger(card)
        .Meanwhile([&] {
          Duel::Remove(xyz, POS_FACEUP, REASON_EFFECT);
          // Runs while the equip is waiting on the chain. In the second pass the monster is on the
          // field again at resolution, so just finding it there must not be enough to equip it.
          if (back) Duel::SpecialSummon(xyz, me, {.ignore_revive_limit = true});
        })
        .Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE)) << back;
    EXPECT_FALSE(card.GetEquipTarget()) << back;
  }
}

// The Xyz Monster stays on the field while the equip waits: it is equipped if it is face-up at
// resolution, whoever controls it then.
TEST(Bujin, ThePairSummonerEquipsTheXyzThatStayedFaceUp) {
  for (auto [fate, equipped] :
       {std::pair(kTurnedFaceDownAndUp, true),
        {kTaken, true},
        {{"turned face-down", [](Card c) { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }},
         false}}) {
    SCOPED_TRACE(fate.what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kPair);
    Card xyz = board.Place(me, LOCATION_EXTRA, kBujinXyz);
    board.SummonByEffect(xyz, {.type = SUMMON_TYPE_XYZ})
        .Trigger(card)
        .Meanwhile([&] { fate.befalls(xyz); })
        .Resolve();
    // Compares with this very monster, so the rows that expect an equip also prove that it went to
    // the right one.
    EXPECT_EQ(card.GetEquipTarget() == xyz, equipped);
  }
}

// An earlier link's cost banishes the Xyz Summoned monster and returns it before the equip's link
// is made: the monster on the field is a new card, not the one summoned, and the equip is not
// offered.
TEST(Bujin, ThePairSummonerPassesOverAnXyzThatMovedOnBeforeItsLink) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kPair);
  Card xyz = board.Place(me, LOCATION_EXTRA, kBujinXyz);
  Card holder = board.Place(me, LOCATION_MZONE);
  BanishesAndReturnsOn(holder, EVENT_SPSUMMON_SUCCESS, xyz);
  // The holder's mandatory trigger comes first, and its cost moves the monster before the optional
  // equip would be offered.
  board.SummonByEffect(xyz, {.type = SUMMON_TYPE_XYZ}).Forced(holder).NeverOffering(card).Resolve();
  // The monster is back on the field, so its absence cannot be why the equip was not offered.
  ASSERT_TRUE(xyz.IsOnField());
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(Bujin, ASummonThatIsNoXyzSummonLeavesThePairSummonerInTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kPair);
  Card xyz = board.Place(me, LOCATION_GRAVE, kBujinXyz);
  // The Xyz Monster was never Xyz Summoned, so it could not normally be revived from the
  // Graveyard. Ignoring that limit lets the summon happen, as an ordinary Special Summon.
  board.SummonByEffect(xyz, {.ignore_revive_limit = true}).NeverOffering(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

// ---- The Xyz monster

TEST(Bujin, TheXyzSummonMillsFiveAndGainsForEachBujin) {
  // Starts with an empty Deck, so that the cards placed below are the whole of it and can be
  // counted exactly.
  Board board({.deck = 0});
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Card a = board.Place(me, LOCATION_MZONE, kWarrior);
  // A Beast-Warrior outside the archetype still serves as material.
  Card b = board.Place(me, LOCATION_MZONE, Plain{.race = RACE_BEASTWARRIOR});
  board.Place(me, LOCATION_DECK, kWarrior);  // the sixth from the top stays
  board.Place(me, LOCATION_DECK, {});
  board.Place(me, LOCATION_DECK, kWarrior);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_BUJIN}});
  board.Place(me, LOCATION_DECK, {});
  board.Place(me, LOCATION_DECK, {});
  board.SpecialSummon(xyz).Choose({a, b}).Forced(xyz).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 1);
  // The five milled cards include two Bujin, a monster and a Spell, at 100 attack each. Milling
  // the sixth as well would have given 300.
  EXPECT_EQ(xyz.GetAttack(), 2400 + 200);
}

TEST(Bujin, TheXyzTurnedFaceDownMillsButGainsNothing) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Card a = board.Place(me, LOCATION_MZONE, kWarrior);
  Card b = board.Place(me, LOCATION_MZONE, kWarrior);
  board.Fill(me, LOCATION_DECK, 5, kWarrior);
  board.SpecialSummon(xyz)
      .Choose({a, b})
      .Forced(xyz)
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The mill does not depend on the monster being face-up. The two materials lie under it and not
  // in the Graveyard, so the count is the five milled cards alone.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 5);
  // Turned up again to read its attack. It was face-down at resolution, so five milled Bujin add
  // nothing even now.
  Duel::ChangePosition(xyz, POS_FACEUP_ATTACK);
  EXPECT_EQ(xyz.GetAttack(), 2400);
}

// While its mill waits: banished and returned, it is a new card: its player still mills five, but
// it gains nothing; taken, it is still the card, and gains for each Bujin its player milled.
TEST(Bujin, TheXyzWhileItWaits) {
  for (auto [meanwhile, gains] : {std::pair{kBanishedAndReturned, false}, {kTaken, true}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board({.deck = 0});
    Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
    Card a = board.Place(me, LOCATION_MZONE, kWarrior);
    Card b = board.Place(me, LOCATION_MZONE, kWarrior);
    board.Fill(me, LOCATION_DECK, 5, kWarrior);
    board.SpecialSummon(xyz)
        .Choose({a, b})
        .Forced(xyz)
        .Meanwhile([&] { meanwhile.befalls(xyz); })
        .Resolve();
    // Counts the Deck rather than the Graveyard, because a banished Xyz Monster's own materials
    // are sent to the Graveyard and would mix with the milled cards.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 0);
    EXPECT_EQ(xyz.GetAttack(), gains ? 2400 + 500 : 2400);
  }
}

TEST(Bujin, TheXyzDetachesToSaveOneBeastWarriorOfEachDestruction) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  Card first = board.Place(me, LOCATION_MZONE, kWarrior);
  Card second = board.Place(me, LOCATION_MZONE, kWarrior);
  Card beast = board.Place(me, LOCATION_MZONE, Member(RACE_BEAST));
  // Two Beast-Warriors and a Beast are destroyed together. The one material saves a single
  // Beast-Warrior, and the controller picks which; the Beast cannot be picked.
  board.Destroy(opponent, first + second + beast).By(me).Yes().Choose(second).Resolve();
  EXPECT_TRUE(second.IsOnField());
  EXPECT_FALSE(first.IsOnField() || beast.IsOnField());
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  board.Destroy(opponent, second).Resolve();
  EXPECT_FALSE(second.IsOnField()) << "no material left";
}

TEST(Bujin, TheDetachIsTheControllersChoice) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  Card member = board.Place(me, LOCATION_MZONE, kWarrior);
  // Refusing keeps the material attached and lets the member be destroyed.
  board.Destroy(opponent, member).By(me).No().Resolve();
  EXPECT_FALSE(member.IsOnField());
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
}

// ---- The Spells and Traps

TEST(Bujin, TheBanisherClearsTheFieldLocksBothPlayersAndBringsTheMonsterBack) {
  // Activated in my turn, the trap locks the rest of it, the opponent's turn and my next one, and
  // the monster returns in the End Phase of that next turn, not in the one under way.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  Card mine = board.Place(me, LOCATION_MZONE, {});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  Card material = board.Place(me, LOCATION_GRAVE, kWarrior);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && theirs.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanSummon(mine));
  // The lock stops Normal Summons but still lets a monster be Set.
  EXPECT_TRUE(board.CanSet(mine));
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSummon(theirs));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSummon(mine));
  // The 1000 damage dealt after the trap resolved has left my life points at 8000.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The return is mandatory and lets me take a Bujin from the Graveyard as material for the
  // monster.
  board.EndTurn().Forced(trap).Choose(material).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_TRUE(material.IsLocation(LOCATION_OVERLAY));
  EXPECT_TRUE(board.CanSummon(theirs));
}

TEST(Bujin, InTheOpponentsTurnTheBanisherLocksUntilMySecondTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Do(opponent, [](const Call&) {}).By(me).Respond(trap).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // my next turn passes, still locked
  EXPECT_FALSE(board.CanSummon(theirs));
  // This begins my second turn since the trap. The monster is still banished, because it waits for
  // the End Phase and not for the start of the turn.
  board.EndTurn().Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Forced(trap).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE)) << "nothing in the Graveyard to attach";
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
}

// With my next turn skipped whole the lock ends with it, as a lasting effect does, and the monster
// comes back in the End Phase of the first turn of mine that is played.
TEST(Bujin, WithMyNextTurnSkippedTheBanishedMonsterComesBackInMyTurnAfterIt) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(trap).Resolve();
  board.EndTurn().Resolve();
  // The skip covers a single turn of mine; the one after it is played normally.
  board.Affect(me, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.EndTurn().Resolve();
  // My turn has been passed over, so turn 6 is the opponent's again. Turn 7 is the first of mine
  // that is played, and the return comes at its end.
  EXPECT_EQ(Duel::GetTurnCount(), 6);
  EXPECT_TRUE(board.CanSummon(theirs));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnCount(), 7);
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Forced(trap).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
}

// Resolved in the opponent's turn with my next turn then skipped whole, the monster comes back in
// the End Phase of my first turn that is played, and the return is used up there.
TEST(Bujin, TheBanishedMonsterReturnsOnceAfterMyNextTurnIsSkipped) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  board.Place(opponent, LOCATION_MZONE, {});
  Card first = board.Place(me, LOCATION_GRAVE, kWarrior);
  // A second Bujin makes the material a real choice, and it is still in the Graveyard when a
  // second return is ruled out below.
  board.Place(me, LOCATION_GRAVE, kWarrior);
  board.Do(opponent, [](const Call&) {}).By(me).Respond(trap).Resolve();
  board.Affect(me, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The first of the two turn ends passed over my turn to another of the opponent's, so turn 6 is
  // my first one played.
  EXPECT_EQ(Duel::GetTurnCount(), 6);
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Forced(trap).Choose(first).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_OVERLAY));
  board.EndTurn().Resolve();
  board.EndTurn().NeverOffering(trap).Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(opponent));
}

// The same, with the return's End Phase played while I cannot activate: it is used up there too.
TEST(Bujin, AfterMySkippedTurnTheReturnKeptFromItsEndPhaseComesNoLater) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Place(me, LOCATION_GRAVE, kWarrior);
  board.Do(opponent, [](const Call&) {}).By(me).Respond(trap).Resolve();
  board.Affect(me, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Laid in my own turn and ended with it, so it covers just this End Phase. By the End Phase of
  // my following turn it is gone and cannot be why the trap stays silent there.
  board.Affect(me, EFFECT_CANNOT_ACTIVATE, true).SetReset(RESET_PHASE | PHASE_END);
  board.EndTurn().NeverOffering(trap).Resolve();
  EXPECT_TRUE(board.CanSummon(theirs));
  board.EndTurn().Resolve();
  board.EndTurn().NeverOffering(trap).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
}

// The End Phase of my next turn uses the return up even where I cannot activate it there: the lock
// is lifted all the same, and the monster comes back in no later one.
TEST(Bujin, TheBanishedMonsterKeptFromItsReturnStaysBanished) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(trap).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Affect(me, EFFECT_CANNOT_ACTIVATE, true).SetReset(RESET_PHASE | PHASE_END);
  board.EndTurn().NeverOffering(trap).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.CanSummon(theirs));
  board.EndTurn().Resolve();
  board.EndTurn().NeverOffering(trap).Resolve();
  // The turn has passed to the opponent, so the End Phase of my second turn was really played
  // without a return.
  EXPECT_TRUE(Duel::IsTurnPlayer(opponent));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
}

TEST(Bujin, WithItsTargetGoneTheBanisherStillLocksButReturnsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  Card xyz = board.Place(me, LOCATION_MZONE, kBujinXyz);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // Held in the opponent's hand from the start, because the monster on the field never gets there
  // and the lock needs a card to be tested with.
  Card held = board.Place(opponent, LOCATION_HAND, {});
  board.Activate(trap)
      .Meanwhile([&] { Duel::SendtoDeck(xyz, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE)) << "nothing is returned to the hand";
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSummon(held));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Sent to the Deck, the Xyz Monster went to the Extra Deck and stays there. The lock still ends
  // with my next turn, although there was no return to end it.
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(board.CanSummon(held));
}

TEST(Bujin, TheBanisherNeedsAnotherMonsterThatCanReturn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBanisher);
  board.Place(me, LOCATION_MZONE, kBujinXyz);
  board.Place(me, LOCATION_MZONE, kWarrior, kSet);
  board.Place(me, LOCATION_MZONE, Member(RACE_BEASTWARRIOR, TYPE_XYZ | TYPE_EFFECT), kSet);
  // The face-up Xyz Monster can be banished, and the Set warrior is another monster that can go
  // back to the hand, face-down or not.
  EXPECT_TRUE(board.CanActivate(trap));
  Board alone;
  Card other = alone.Place(me, LOCATION_SZONE, kBanisher);
  alone.Place(me, LOCATION_MZONE, kBujinXyz);
  // The monster to be banished does not count as the one to be returned, so with nothing else on
  // the field the trap cannot be activated.
  EXPECT_FALSE(alone.CanActivate(other));
}

TEST(Bujin, TheRecyclerTakesAMemberFromTheGraveyardOrReturnsABanishedOne) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecycler);
  Card grave = board.Place(me, LOCATION_GRAVE, kWarrior);
  // A Bujin Spell in the Graveyard is no choice, since the effect takes monsters.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_BUJIN}});
  board.Activate(spell, 0).Offering({grave}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_HAND) && board.WasShown(grave, opponent));

  Card again = board.Place(me, LOCATION_HAND, kRecycler);
  Card banished = board.Place(me, LOCATION_REMOVED, kWarrior);
  // A member banished face-down is left out of the offer.
  board.Place(me, LOCATION_REMOVED, kWarrior, {.position = POS_FACEDOWN});
  board.Activate(again, 1).Offering({banished}).Resolve();
  // The reason tells a banished card put back into the Graveyard from one that was sent there.
  EXPECT_TRUE(banished.IsLocation(LOCATION_GRAVE) && banished.IsReason(REASON_RETURN));
}

}  // namespace

// The replacement called from the Deck is declared for no player, whoever uses the card: here its
// user is the opponent.
TEST(Bujin, TheReplacementFromTheDeckIsDeclaredForNoPlayer) {
  Board board;
  Card card = board.Place(opponent, LOCATION_HAND, kReplacer);
  Card lost = board.Place(opponent, LOCATION_MZONE, kWarrior);
  board.Place(opponent, LOCATION_DECK, Member(RACE_BEAST));
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  // The attack is mine, so the opponent loses the member and uses the replacement. The declaration
  // is inspected after the trigger and before Resolve, while the effect is still waiting on the
  // chain.
  board.Attack(attacker, lost)
      .By(opponent)
      .Trigger(card)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}
