/*
 * Plays out short duels for ten cards, checking when each effect is offered, what it moves and
 * what it costs in life points. A test builds a fresh Board, places cards, scripts a play as a
 * chain of answers that runs when Resolve is called, then reads locations and totals. No state
 * passes between tests or loop passes, since each Board is made anew, so placement order inside
 * one test is what matters. Refusal tests usually supply everything but one condition, so that the
 * condition named is what refuses. The last test leaves results aside and reads what a waiting
 * link declares.
 */
#include "board.h"

namespace {

// Place takes either one of these passcodes, which puts that card with its own effects on the
// board, or a Plain, which builds a monster from the listed properties. Cards under test come from
// passcodes; their targets, costs and decoys are mostly Plains, so their stats can be read in the
// test itself.
constexpr Passcode kPlantDrawer = 2752099;
constexpr Passcode kFiendCaller = 13521194;
constexpr Passcode kDragonSum = 15381421;
constexpr Passcode kFireFighter = 15981690;
constexpr Passcode kCyberseLinker = 16684346;
constexpr Passcode kMachineSeeker = 18616294;
constexpr Passcode kDamageShield = 19113101;
constexpr Passcode kEvenMachine = 23384666;
constexpr Passcode kWaterCaller = 23536866;
constexpr Passcode kZombieTaker = 30037118;

// ---- A draw, and a Plant back from the Graveyard

TEST(GraveyardBanishers, ThePlantDrawerTributesItselfToDrawAndSharesItsCount) {
  // Three copies cover both effects: two on the field that could Tribute themselves and one in the
  // Graveyard that could bring the Plant back. Once the first is used all three must be refused,
  // which shows that the two effects draw on one count per turn rather than one each.
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kPlantDrawer);
  Card other = board.Place(me, LOCATION_GRAVE, kPlantDrawer);
  Card fielded = board.Place(me, LOCATION_MZONE, kPlantDrawer);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT});
  // The hand is counted before the play and compared as a difference, so the check doesn't depend
  // on how many cards a Board deals.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_RELEASE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_FALSE(board.CanActivate(other) || board.CanActivate(c) || board.CanActivate(fielded));
  // Ending two turns comes back round to my own turn. One would leave the opponent's, where a
  // refusal would say nothing about whether the count had been reset.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(other));
}

TEST(GraveyardBanishers, ThePlantDrawerAddsAPlantAndMaySendABigOnesKin) {
  struct Case {
    const char* what;
    int level;
    bool accepted;
  };
  // The boundary is Level 7: at 7 the follow-up question is asked and both answers are tried, at 6
  // it must not be asked. The accepted flag therefore also states whether the kin ends in the
  // Graveyard, and it is false for the Level 6 row, where no one has agreed to anything.
  const Case cases[] = {
      {"a Level 7 Plant, accepted", 7, true},
      {"a Level 7 Plant, declined", 7, false},
      {"a Level 6 Plant", 6, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kPlantDrawer);
    Card plant = board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = one.level});
    Card kin = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT});
    // A Level 8 card that is no Plant lies beside the target. Were the Level read from some other
    // card in the Graveyard, the Level 6 row would wrongly lead to the question.
    board.Place(me, LOCATION_GRAVE, {.level = 8});
    Play play = board.Activate(c).Choose(plant);
    // An answer is scripted only where a question is expected. The Level 6 play goes straight to
    // Resolve, so it holds only if nothing is asked.
    if (one.level >= 7) {
      if (one.accepted) {
        play.Yes().Resolve();
      } else {
        play.No().Resolve();
      }
    } else {
      play.Resolve();
    }
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && plant.IsLocation(LOCATION_HAND));
    // The Plant was already open to both players in the Graveyard, so adding it shows nothing.
    // Compare the Dragon sum's search, where a card from the hidden Deck has to be shown.
    EXPECT_FALSE(board.WasShown(plant, opponent));
    EXPECT_EQ(kin.IsLocation(LOCATION_GRAVE), one.accepted);
  }
}

TEST(GraveyardBanishers, ThePlantDrawerAsksNothingWhenThePlantDidNotArrive) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kPlantDrawer);
  Card plant = board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 8});
  // With a Plant in the Deck the send would be possible, and the Level 8 target would qualify for
  // the question. What prevents it is that the target was banished while the link waited and so
  // never reached the hand.
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT});
  board.Activate(c)
      .Meanwhile([plant] { Duel::Remove(plant, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_REMOVED));
}

// ---- Damage by Level, and a Fiend from the hand

TEST(GraveyardBanishers, TheFiendCallerBurnsByTheLevelOfWhatItDestroyed) {
  // The caller fights at 1700, so a target of 100 ATK gives 1600 battle damage. A Level 3 victim
  // adds 3 x 100, leaving 8000 - 1600 - 300 = 6100. An Xyz monster's 4 is a Rank and not a Level,
  // so it adds nothing and leaves 6400.
  for (auto [what, monster, damage] :
       {std::tuple("a Level 3", Plain{.level = 3, .attack = 100}, 300),
        {"an Xyz", Plain{.type = TYPE_XYZ, .level = 4, .attack = 100}, 0}}) {
    SCOPED_TRACE(what);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kFiendCaller);
    Card target = board.Place(opponent, LOCATION_MZONE, monster);
    board.Attack(c, target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600 - damage);
  }
}

// An attacker that banished itself from the Graveyard as the turn player's link, before the burn's
// link, is no longer the monster destroyed: its Level, whatever it is now, deals nothing.
TEST(GraveyardBanishers, TheFiendCallerBurnsNothingForAVictimThatLeftBeforeItsLink) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "the victim banished itself" : "the victim in the Graveyard");
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_MZONE, kFiendCaller);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.level = 5, .attack = 1500});
    if (left) board.BanishesItselfOn(attacker, EVENT_TO_GRAVE, /*forced=*/true);
    board.Attack(attacker, c).Resolve();
    // This asserts the setup before the damage is read: the victim must be banished in one pass
    // and not in the other, or the totals below would be compared for the wrong situation. Battle
    // damage is 1700 - 1500 = 200, so the totals are 7300 with the burn of 500 and 7800 without
    // it.
    ASSERT_EQ(attacker.IsLocation(LOCATION_REMOVED), left);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 200 - (left ? 0 : 500));
  }
}

// The amount is fixed as the link is made: the victim banished, or the caller banished and put
// back, while the link waits takes nothing from it.
TEST(GraveyardBanishers, TheFiendCallerBurnsWhatItDeclaredWhateverMovesWhileItsLinkWaits) {
  for (bool victim_moves : {false, true}) {
    SCOPED_TRACE(victim_moves ? "the victim banished" : "the caller banished and put back");
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kFiendCaller);
    Card target = board.Place(opponent, LOCATION_MZONE, {.level = 4, .attack = 100});
    // The Level 4 victim fixes 400 when the link is made. Both disturbances come after that, one
    // to the card the amount was taken from and one to the card whose effect it is, and either way
    // the opponent ends at 8000 - 1600 - 400 = 6000.
    board.Attack(c, target)
        .Meanwhile([&] {
          if (victim_moves) {
            Duel::Remove(target, POS_FACEUP, REASON_EFFECT);
          } else {
            Undergo(c, Disturbance::kPutBack);
          }
        })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600 - 400);
  }
}

TEST(GraveyardBanishers, TheFiendCallerBurnsTheAttackerThatItDestroyed) {
  Board board({.turn_player = opponent});
  // The roles are reversed here: the caller is attacked and wins, so the victim is the attacker
  // and not the attack target. The burn must find the monster the caller destroyed whichever side
  // began the battle, and must hit the opponent: 8000 - 200 - 500 = 7300.
  Card c = board.Place(me, LOCATION_MZONE, kFiendCaller);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.level = 5, .attack = 1500});
  board.Attack(attacker, c).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 200 - 500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(GraveyardBanishers, TheFiendCallerSummonsAFiendOfAtMost2000AttackWithoutACount) {
  struct Case {
    const char* what;
    Plain fiend;
    bool offered;
  };
  // The limit of 2000 is inclusive, which the 2000 and 2100 rows pin from both sides, and 0 ATK is
  // no special case. The Warrior is within the limit, so only its Type can refuse it.
  const Case cases[] = {
      {"a Fiend with 2000", {.race = RACE_FIEND, .attack = 2000}, true},
      {"a Fiend with 0", {.race = RACE_FIEND, .attack = 0}, true},
      {"a Fiend with 2100", {.race = RACE_FIEND, .attack = 2100}, false},
      {"a Warrior", {.attack = 1000}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kFiendCaller);
    Card fiend = board.Place(me, LOCATION_HAND, one.fiend);
    // This Fiend in the Deck is a decoy. It is present in the refused rows too, so an effect that
    // looked beyond the hand would be offered there and fail the check.
    board.Place(me, LOCATION_DECK, {.race = RACE_FIEND});
    EXPECT_EQ(board.CanActivate(c), one.offered);
    if (!one.offered) continue;
    board.Activate(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && fiend.IsLocation(LOCATION_MZONE));
    // A second copy gets its own Fiend in the hand and must be usable in the same turn. The other
    // cards' tests do the same and expect a refusal; this effect has no count per turn.
    Card second = board.Place(me, LOCATION_GRAVE, kFiendCaller);
    board.Place(me, LOCATION_HAND, one.fiend);
    EXPECT_TRUE(board.CanActivate(second));
  }
}

TEST(GraveyardBanishers, TheFiendCallerSummonsNothingWithoutAFreeZone) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kFiendCaller);
  Card fiend = board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  // Four monsters leave one of the five zones open, so the effect can be activated. The card
  // summoned while the link waits takes the fifth, and the zone has to be checked again at
  // resolution: the Fiend stays in the hand.
  board.Fill(me, LOCATION_MZONE, 4);
  Card last = board.Place(me, LOCATION_HAND);
  board.Activate(c).Meanwhile([last] { Duel::SpecialSummon(last, me); }).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_HAND));
}

// ---- Dragons that add up

TEST(GraveyardBanishers, TheDragonSumSendsDragonsToSearchOneOfTheirTotalLevel) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kDragonSum);
  Card partner = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON, .level = 4});
  // Neither of these Level 2 monsters belongs in the cost: the first is no Dragon and the second
  // lies face-down. The cost chosen is the card itself at Level 2 and its partner at Level 4, so
  // the total of 6 finds the Level 6 Dragon and not the Level 7.
  board.Place(me, LOCATION_HAND, {.level = 2});
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 2},
              {.position = POS_FACEDOWN_DEFENSE});
  Card six = board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 6});
  board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 7});
  board.Activate(c).Choose({c, partner}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && partner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(six.IsLocation(LOCATION_HAND) && board.WasShown(six, opponent));
  Card second = board.Place(me, LOCATION_MZONE, kDragonSum);
  // A Level 2 Dragon is what a lone copy could search for by sending only itself. Since the total
  // can be met, the refusal comes from the count per turn.
  board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 2});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(GraveyardBanishers, TheDragonSumNeedsADragonOfTheTotalInTheDeck) {
  // Alone, the card can offer only its own Level 2 as a total, which the Level 2 Dragon in the
  // Deck meets. Level 3 matches no total, not even the 4 that the face-down Dragon would make, and
  // the Warrior has the right Level but the wrong Type.
  for (auto [what, deck, offered] :
       {std::tuple("a Level 2 Dragon", Plain{.race = RACE_DRAGON, .level = 2}, true),
        {"a Level 3 Dragon", Plain{.race = RACE_DRAGON, .level = 3}, false},
        {"a Level 2 Warrior", Plain{.level = 2}, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kDragonSum);
    board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 2},
                {.position = POS_FACEDOWN_DEFENSE});
    board.Place(me, LOCATION_DECK, deck);
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(GraveyardBanishers, TheDragonSumAddsABigLightOrDarkDragonFromTheGraveyard) {
  struct Case {
    const char* what;
    Plain dragon;
    bool offered;
  };
  // Three conditions hold together: LIGHT or DARK, Dragon, and a Level of 8 or more. Each refused
  // row breaks exactly one of them and keeps the other two, so a dropped condition shows up in the
  // row that names it.
  const Case cases[] = {
      {"a Level 8 LIGHT Dragon",
       {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8},
       true},
      {"a Level 8 DARK Dragon",
       {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 8},
       true},
      {"a Level 8 FIRE Dragon",
       {.attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON, .level = 8},
       false},
      {"a Level 7 DARK Dragon",
       {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 7},
       false},
      {"a Level 8 DARK Warrior", {.attribute = ATTRIBUTE_DARK, .level = 8}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kDragonSum);
    Card dragon = board.Place(me, LOCATION_GRAVE, one.dragon);
    EXPECT_EQ(board.CanActivate(c), one.offered);
    if (!one.offered) continue;
    board.Activate(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && dragon.IsLocation(LOCATION_HAND));
    EXPECT_FALSE(board.WasShown(dragon, opponent));
    // The second copy has a fresh target of the same kind, so lack of a Dragon can't explain the
    // refusal; the count per turn does.
    Card second = board.Place(me, LOCATION_GRAVE, kDragonSum);
    board.Place(me, LOCATION_GRAVE, one.dragon);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

// ---- Against FIRE, and a Dragon Normal Monster in Defense

TEST(GraveyardBanishers, TheFireFighterGainsAttackOnlyAgainstFire) {
  // The card has 1500 ATK. Against FIRE it fights at 2500, destroys the 2000 ATK target and deals
  // 500, leaving 7500. Against WATER it stays at 1500 and is itself destroyed, and the opponent
  // keeps 8000.
  for (auto [attribute, wins] : {std::pair(ATTRIBUTE_FIRE, true), {ATTRIBUTE_WATER, false}}) {
    SCOPED_TRACE(attribute);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kFireFighter);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attribute = attribute, .attack = 2000});
    board.Attack(c, target).Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), wins);
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), wins);
    EXPECT_EQ(Duel::GetLP(opponent), wins ? 7500 : 8000);
    // Read after the battle, the ATK must be 1500 in both passes: the gain belongs to the fight
    // with the FIRE monster and must not outlast it.
    EXPECT_EQ(c.GetAttack(), 1500);
  }
}

TEST(GraveyardBanishers, TheFireFighterSummonsADragonNormalMonsterInDefense) {
  struct Case {
    const char* what;
    Location from;
    Plain dragon;
    bool offered;
  };
  // A Plain without a type counts as a Normal Monster here, which is why the Effect Dragon has to
  // name its type to be refused. Level 7 is the highest accepted, from the Deck or the hand; the
  // Graveyard isn't a source, though the effect itself is used from there.
  const Case cases[] = {
      {"a Level 7 from the Deck", LOCATION_DECK, {.race = RACE_DRAGON, .level = 7}, true},
      {"a Level 7 from the hand", LOCATION_HAND, {.race = RACE_DRAGON, .level = 7}, true},
      {"a Level 8", LOCATION_DECK, {.race = RACE_DRAGON, .level = 8}, false},
      {"an Effect Dragon", LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_DRAGON}, false},
      {"a Warrior", LOCATION_DECK, {.level = 4}, false},
      {"from the Graveyard", LOCATION_GRAVE, {.race = RACE_DRAGON}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kFireFighter);
    Card dragon = board.Place(me, one.from, one.dragon);
    EXPECT_EQ(board.CanActivate(c), one.offered);
    if (!one.offered) continue;
    board.Activate(c).Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && dragon.IsPosition(POS_FACEUP_DEFENSE));
    Card second = board.Place(me, LOCATION_GRAVE, kFireFighter);
    // The new Dragon goes to the Deck, a permitted source, whichever place the first came from.
    // The second copy therefore has something to summon, and only the count refuses it.
    board.Place(me, LOCATION_DECK, one.dragon);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

// ---- A Cyberse from the hand as Link Material

Card CyberseLink(Board& board, Race race = RACE_CYBERSE) {
  // Builds a Link monster that needs exactly two materials and sets no condition on them. A
  // refused Link Summon is then due to the Cyberse Linker's own rules or to a lack of materials,
  // not to the Link monster's taste. The race parameter exists for the case where the Link monster
  // is no Cyberse.
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_EFFECT | TYPE_LINK,
                           .race = race,
                           .level = 2,
                           .markers = LINK_MARKER_BOTTOM | LINK_MARKER_TOP});
  Link::AddProcedure(link, {.min = 2, .max = 2});
  return link;
}

TEST(GraveyardBanishers, TheCyberseLinkerLendsOneHandCyberseOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kCyberseLinker);
  Card hand = board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
  Card link = CyberseLink(board);
  board.SpecialSummon(link).Choose({c, hand}).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && hand.IsLocation(LOCATION_GRAVE));
  // The first Link monster must leave the field. Together with the new Cyberse Linker it would
  // make two materials without the hand, and the later summon would be possible for a reason that
  // has nothing to do with the count.
  board.Destroy(opponent, link).Resolve();
  board.Place(me, LOCATION_MZONE, kCyberseLinker);
  // There is one monster on the field and one Cyberse in the hand, so the two materials can be
  // reached only if the hand card may be lent. That is refused this turn and allowed again once
  // two turns have ended.
  board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
  Card later = CyberseLink(board);
  EXPECT_FALSE(board.CanSpecialSummon(later));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(later));
}

TEST(GraveyardBanishers, TheCyberseLinkerLendsOnlyToACyberseLinkThatUsesIt) {
  // Offered while the Cyberse Linker may still be chosen, the hand card is never used without it.
  for (bool hand_first : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kCyberseLinker);
    Card other = board.Place(me, LOCATION_MZONE);
    Card hand = board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
    Card link = CyberseLink(board);
    // All three cards may open the choice, since each fits some legal pair. After the hand card or
    // the other monster is picked, only the Cyberse Linker may close it: the hand card with the
    // other monster would be a pair without the card that lends it. The hand card reaches the
    // Graveyard only when it was picked.
    board.SpecialSummon(link)
        .Offering({c, other, hand})
        .Choose({hand_first ? hand : other})
        .Offering({c})
        .Choose({c})
        .Resolve();
    EXPECT_EQ(hand.IsLocation(LOCATION_GRAVE), hand_first);
  }
  {
    // The materials in hand include a Cyberse, but the monster to be summoned is a Warrior.
    // Nothing is lent for it, so the field's single monster falls one short of two.
    Board board;
    board.Place(me, LOCATION_MZONE, kCyberseLinker);
    board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
    board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
    EXPECT_FALSE(board.CanSpecialSummon(CyberseLink(board, RACE_WARRIOR)));
  }
  {
    // Here the Cyberse Linker can't be Link Material at all. The other monster and the hand
    // Cyberse would make two, but the loan depends on using the Cyberse Linker too, so the summon
    // is refused.
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kCyberseLinker);
    board.Affect(c, EFFECT_CANNOT_BE_LINK_MATERIAL, 1);
    board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
    EXPECT_FALSE(board.CanSpecialSummon(CyberseLink(board)));
  }
  {
    // A Link monster that needs three materials shows that one hand card is the most that can be
    // lent. The Cyberse Linker and one Cyberse make two; the second Cyberse in the hand would
    // complete the three if it were allowed.
    Board board;
    board.Place(me, LOCATION_MZONE, kCyberseLinker);
    board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
    board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
    Card link = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_EFFECT | TYPE_LINK,
                             .race = RACE_CYBERSE,
                             .level = 3,
                             .markers = LINK_MARKER_BOTTOM});
    Link::AddProcedure(link, {.min = 3, .max = 3});
    EXPECT_FALSE(board.CanSpecialSummon(link));
  }
}

TEST(GraveyardBanishers, TheCyberseLinkerReturnsTwoLinksInItsPlayersEndPhase) {
  Plain cyberse = {.type = TYPE_EFFECT | TYPE_LINK,
                   .race = RACE_CYBERSE,
                   .level = 1,
                   .markers = LINK_MARKER_BOTTOM};
  Plain warrior = {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_BOTTOM};
  {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kCyberseLinker);
    Card first = board.Place(me, LOCATION_GRAVE, cyberse);
    Card second = board.Place(me, LOCATION_GRAVE, warrior);
    // Another copy and two more Cyberse Links stay in the Graveyard, so a second trigger would
    // have a full pair to return. That the other copy is still there afterwards shows one use per
    // turn. The pair chosen also mixes a Cyberse and a Warrior: one Cyberse in it is enough.
    Card other = board.Place(me, LOCATION_GRAVE, kCyberseLinker);
    board.Place(me, LOCATION_GRAVE, cyberse);
    board.Place(me, LOCATION_GRAVE, cyberse);
    board.EndTurn().Trigger(c).Choose({first, second}).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && other.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(first.IsLocation(LOCATION_EXTRA) && second.IsLocation(LOCATION_EXTRA));
  }
  // Each row breaks one condition: the first has two Links but no Cyberse in my own End Phase, the
  // second has a valid pair but the turn is the opponent's.
  for (auto [what, turn_player, one, two] :
       {std::tuple("two Warriors", me, warrior, warrior),
        {"in the opponent's turn", opponent, cyberse, warrior}}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = turn_player});
    Card c = board.Place(me, LOCATION_GRAVE, kCyberseLinker);
    board.Place(me, LOCATION_GRAVE, one);
    board.Place(me, LOCATION_GRAVE, two);
    board.EndTurn().NeverOffering(c).Resolve();
  }
}

// A Graveyard of 40 Link monsters of every Type but Cyberse, two of them Cyberse: any card can open
// the pair, which a Cyberse must then close; without a Cyberse the trigger is not offered.
TEST(GraveyardBanishers, TheCyberseLinkerReturnsAPairFromAFullGraveyard) {
  // Among 40 Links there are 780 pairs, and with two Cyberse only 77 of them qualify: 38 x 2 mixed
  // pairs and the one with both. The choice must offer each card that belongs to some valid pair,
  // and then narrow to the cards that complete it.
  for (bool with_cyberse : {true, false}) {
    SCOPED_TRACE(with_cyberse ? "two Cyberse" : "no Cyberse");
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kCyberseLinker);
    Group links, cyberse;
    for (int i = 0; i < 40; ++i) {
      bool is_cyberse = with_cyberse && (i == 17 || i == 33);
      // The shift picks a single Type bit and wraps round after 23 of them, so i = 25 gives the
      // same Type as i = 2. The Cyberse at 17 and 33 replace what the shift would have given
      // there.
      Race race = is_cyberse ? RACE_CYBERSE : Race(1u << (i % 23));  // the Types below Cyberse
      Card link = board.Place(me, LOCATION_GRAVE,
                              {.type = TYPE_EFFECT | TYPE_LINK,
                               .race = race,
                               .level = 1 + i % 4,
                               .attack = 100 * i,
                               .markers = LINK_MARKER_BOTTOM});
      links.AddCard(link);
      if (is_cyberse) cyberse.AddCard(link);
    }
    if (!with_cyberse) {
      board.EndTurn().NeverOffering(c).Resolve();
      continue;
    }
    // The sixth Link added has i = 5 and so isn't a Cyberse. Opening with it is what forces the
    // second choice down to the two Cyberse; opening with a Cyberse would leave every other Link
    // open.
    Card opener = links.cards()[5];
    board.EndTurn()
        .Trigger(c)
        .Offering(links)
        .Choose({opener})
        .Offering(cyberse)
        .Choose({cyberse.GetFirst()})
        .Resolve();
    EXPECT_TRUE(opener.IsLocation(LOCATION_EXTRA) && cyberse.GetFirst().IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_EXTRA), 2);
  }
}

// ---- A Machine of another Attribute

TEST(GraveyardBanishers, TheMachineSeekerSearchesAnotherAttributeAndMaySummonAMachine) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    Board board;
    // The revealed Machine is DARK, and the Deck holds a DARK and a LIGHT one. Only the LIGHT
    // Machine differs in Attribute, so it must be the one found, although the DARK one's lower ATK
    // would also allow a summon.
    Card c = board.Place(me, LOCATION_MZONE, kMachineSeeker);
    Card revealed =
        board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
    board.Place(me, LOCATION_DECK,
                {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE, .attack = 500});
    Card light = board.Place(me, LOCATION_DECK,
                             {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 1200});
    // Only the search shuffles the hand, not the reveal that pays for it.
    Play play = board.Activate(c).Choose(revealed).Inspect([&] {
      EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 0);
      auto search = Duel::GetOperationInfo(0, CATEGORY_TOHAND);
      auto summon = Duel::GetPossibleOperationInfo(0, CATEGORY_SPECIAL_SUMMON);
      // Both declarations are checked before they are dereferenced. The assertion returns from
      // this lambda only, so the play itself still goes on to its answers after a failure.
      ASSERT_TRUE(search && summon);
      // The search is certain and is declared as such, while the summon depends on a later answer
      // and is declared only as possible. The declarations test repeats this with the opponent as
      // the user, where a player taken from whoever activates the card would show.
      EXPECT_EQ(std::tuple(search->count, search->player, search->places()),
                std::tuple(1, me, LOCATION_DECK));
      EXPECT_EQ(std::tuple(summon->count, summon->player, summon->places()),
                std::tuple(1, me, LOCATION_HAND));
    });
    if (accepted) {
      play.Yes().Choose(light).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && board.WasShown(revealed, opponent));
    // The found Machine has to be shown whether or not it is summoned afterwards, because it came
    // from the Deck.
    EXPECT_TRUE(board.WasShown(light, opponent));
    EXPECT_EQ(light.IsLocation(LOCATION_MZONE), accepted);
    EXPECT_TRUE(revealed.IsLocation(LOCATION_HAND));
    // When the summon was declined, the LIGHT Machine is still in the hand and could be revealed
    // to reach the DARK one in the Deck. The refusal then rests on the count per turn.
    Card second = board.Place(me, LOCATION_MZONE, kMachineSeeker);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(GraveyardBanishers, TheMachineSeekerAsksNothingForAStrongMachine) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kMachineSeeker);
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
  // 1300 ATK lies just over the limit: the 1200 of the test before brings the question, this one
  // must not. No answer is scripted, and the Machine simply stays in the hand.
  Card strong = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_FIRE, .race = RACE_MACHINE, .attack = 1300});
  board.Activate(c).Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_HAND));
}

TEST(GraveyardBanishers, TheMachineSeekerNeedsAMachineOfAnotherAttributeInTheDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kMachineSeeker);
  // The only Machine to reveal is DARK. In the Deck, the DARK Machine shares its Attribute and the
  // LIGHT monster is no Machine. The FIRE monster in the hand is no Machine either; if it could be
  // revealed, the DARK Machine would become a valid find.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(GraveyardBanishers, TheMachineSeekerAnswersACardOfItsPlayerDestroyedByAnEffect) {
  struct Case {
    const char* what;
    Player owner;
    Location where;
    Plain card;
    bool offered;
  };
  // The effect answers the loss of a monster of its player, from the field or the hand. The Spell
  // row keeps the owner and changes the kind of card, and the last row keeps the kind and changes
  // the owner.
  const Case cases[] = {
      {"my monster", me, LOCATION_MZONE, {}, true},
      {"a monster in my hand", me, LOCATION_HAND, {}, true},
      {"my Spell on the field", me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, false},
      {"the opponent's monster", opponent, LOCATION_MZONE, {}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kMachineSeeker);
    // The Spell is placed face-up, so that what refuses it is being no monster and not lying
    // face-down.
    Card gone = board.Place(one.owner, one.where, one.card,
                            {.position = one.where == LOCATION_SZONE ? POS_FACEUP : POS_NONE});
    // The opponent always has this monster left to be targeted. In the refused rows the trigger
    // therefore stays silent because of what was destroyed, not for want of a target.
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Destroy(opponent, gone).By(me);
    if (one.offered) {
      play.Trigger(c).Choose(theirs).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && theirs.IsLocation(LOCATION_GRAVE));
      Card second = board.Place(me, LOCATION_GRAVE, kMachineSeeker);
      // A new target and another destroyed monster of mine meet the conditions again for the
      // second copy, which leaves the count per turn as the reason it isn't offered.
      board.Place(opponent, LOCATION_MZONE);
      board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).NeverOffering(second).Resolve();
    } else {
      play.NeverOffering(c).Resolve();
    }
  }
}

TEST(GraveyardBanishers, TheMachineSeekerAnswersNoBattle) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_GRAVE, kMachineSeeker);
  // My monster is destroyed in battle, 500 ATK against 2000, and the surviving attacker would be a
  // target. The cause of the destruction is the one condition that fails.
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, mine).NeverOffering(c).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

// ---- No effect damage

TEST(GraveyardBanishers, TheDamageShieldStopsEffectDamageButNotBattleDamage) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_GRAVE, kDamageShield);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 500, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6800);
  board.EndTurn().Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5800);
}

TEST(GraveyardBanishers, TheDamageShieldWorksOnlyInTheOpponentsTurn) {
  // A Board made without options starts in my own turn, and the shield is for the opponent's turn
  // alone. The test before passes the opponent as turn player for this reason.
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kDamageShield);
  EXPECT_FALSE(board.CanActivate(c));
}

// ---- Machines whose ATK and DEF are equal

TEST(GraveyardBanishers, TheEvenMachinePutsAnEvenMachineOnTopOfTheDeck) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kEvenMachine);
    Card machine =
        board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 800, .defense = 800});
    // The second Machine has 800 ATK but 700 DEF, so it is no legal find. With it in the Deck, a
    // search that ignored DEF could put the wrong card on top.
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 800, .defense = 700});
    // Starting at the bottom means that the Machine can be on top later only because the effect
    // moved it. The declined pass confirms this from the other side.
    Duel::MoveToDeckBottom(machine);
    if (accepted) {
      board.Summon(c).Trigger(c).Resolve();
      EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), machine);
    } else {
      board.Summon(c).Decline(c).Resolve();
      EXPECT_NE(Duel::GetDecktopGroup(me, 1).GetFirst(), machine);
    }
  }
}

TEST(GraveyardBanishers, TheEvenMachineNeedsTwoCardsInTheDeckAndSearchesOncePerTurn) {
  for (bool two : {true, false}) {
    SCOPED_TRACE(two);
    // The Deck is made empty so that its size is exactly what the test places. With the Machine
    // alone the trigger isn't offered although the target is valid; any second card will do, here
    // a Spell.
    Board board({.deck = 0});
    Card c = board.Place(me, LOCATION_HAND, kEvenMachine);
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 800, .defense = 800});
    if (two) {
      board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
      board.Summon(c).Trigger(c).Resolve();
    } else {
      board.Summon(c).NeverOffering(c).Resolve();
    }
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kEvenMachine);
    Card machine =
        board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 800, .defense = 800});
    Duel::MoveToDeckBottom(machine);
    Card after = board.Place(me, LOCATION_HAND);
    // The trigger must also be offered when the card is summoned in the midst of an effect, and
    // not only after a Normal Summon. The Machine starts at the bottom again, so finding it on top
    // proves that the effect resolved.
    board.SummonAmidEffect(c, after).Trigger(c).Resolve();
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), machine);
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kEvenMachine);
    Card second = board.Place(me, LOCATION_HAND, kEvenMachine);
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .attack = 800, .defense = 800});
    // The first search leaves the Machine in the Deck, merely on top, so the second copy still has
    // a valid target when an effect summons it. Only the count per turn keeps its trigger from
    // being offered.
    board.Summon(c).Trigger(c).Resolve();
    board.SummonByEffect(second).NeverOffering(second).Resolve();
  }
}

TEST(GraveyardBanishers, TheEvenMachineSummonsAnotherEvenMachineInDefense) {
  for (auto [what, defense, offered] : {std::tuple("equal", 1000, true), {"unequal", 900, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kEvenMachine);
    Card machine =
        board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .attack = 1000, .defense = defense});
    // This monster has equal ATK and DEF but is no Machine, so in the unequal pass it must not
    // make the effect available.
    board.Place(me, LOCATION_GRAVE, {.attack = 1000, .defense = 1000});
    // The opponent's five zones are full while mine are open. The summon goes to my side, so an
    // effect that counted the wrong player's zones would be refused here.
    board.Fill(opponent, LOCATION_MZONE, 5);
    EXPECT_EQ(board.CanActivate(c), offered);
    if (!offered) continue;
    board.Activate(c).Resolve();
    EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE) && machine.IsPosition(POS_FACEUP_DEFENSE));
    Card second = board.Place(me, LOCATION_GRAVE, kEvenMachine);
    board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .attack = 1000, .defense = 1000});
    EXPECT_FALSE(board.CanActivate(second));
  }
}

// ---- Two WATER monsters for an Xyz Summon

Card WaterXyz(Board& board, Attribute attribute = ATTRIBUTE_WATER) {
  // For an Xyz monster the level field holds its Rank. The procedure asks for two Level 5
  // materials of no particular Attribute, so when the FIRE variant is refused, the Water caller's
  // own demand for a WATER Xyz is the cause.
  Card xyz = board.Place(me, LOCATION_EXTRA,
                         {.type = TYPE_EFFECT | TYPE_XYZ, .attribute = attribute, .level = 5});
  Xyz::AddProcedure(xyz, {.level = 5, .count = 2});
  return xyz;
}

constexpr Plain kWaterFive = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER, .level = 5};

TEST(GraveyardBanishers, TheWaterCallerSummonsTwoNegatedAndXyzSummonsWithThem) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kWaterCaller);
  Card first = board.Place(me, LOCATION_GRAVE, kWaterFive);
  Card second = board.Place(me, LOCATION_GRAVE, kWaterFive);
  Card xyz = WaterXyz(board);
  // The ban on Special Summons lies on the opponent. My effect summons two monsters and then an
  // Xyz, and none of it may be stopped by a check made on the wrong player.
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.Activate(c).Choose({first, second}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && xyz.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(first.IsLocation(LOCATION_OVERLAY) && second.IsLocation(LOCATION_OVERLAY));
  Card again = board.Place(me, LOCATION_GRAVE, kWaterCaller);
  // The second copy gets a whole new pair and a new Xyz monster in the Extra Deck, since the first
  // three are used up. With these present the count per turn is what refuses it.
  board.Place(me, LOCATION_GRAVE, kWaterFive);
  board.Place(me, LOCATION_GRAVE, kWaterFive);
  WaterXyz(board);
  EXPECT_FALSE(board.CanActivate(again));
}

TEST(GraveyardBanishers, TheWaterCallerNeedsTwoOtherWaterFivesAndAWaterXyz) {
  struct Case {
    const char* what;
    Plain second;
    Attribute xyz;
    bool one_at_a_time;
    bool offered;
  };
  // One WATER Level 5 is placed in each row and the row supplies the second. The refused rows
  // change the Xyz, the second monster's Level, its Attribute, its name, or the player's freedom
  // to summon two at once; the last matters because the pair has to arrive together.
  const Case cases[] = {
      {"two WATER Level 5 and a WATER Xyz", kWaterFive, ATTRIBUTE_WATER, false, true},
      {"a FIRE Xyz", kWaterFive, ATTRIBUTE_FIRE, false, false},
      {"a Level 4", {.attribute = ATTRIBUTE_WATER, .level = 4}, ATTRIBUTE_WATER, false, false},
      {"a FIRE Level 5", {.attribute = ATTRIBUTE_FIRE, .level = 5}, ATTRIBUTE_WATER, false, false},
      {"a copy of itself", {.code = kWaterCaller}, ATTRIBUTE_WATER, false, false},
      {"one at a time", kWaterFive, ATTRIBUTE_WATER, true, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kWaterCaller);
    board.Place(me, LOCATION_GRAVE, kWaterFive);
    // A nonzero code marks the row that needs the real card, which Place builds from a passcode.
    // The other rows leave the code at zero and are placed as Plains.
    if (one.second.code) {
      board.Place(me, LOCATION_GRAVE, one.second.code);
    } else {
      board.Place(me, LOCATION_GRAVE, one.second);
    }
    WaterXyz(board, one.xyz);
    if (one.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    EXPECT_EQ(board.CanActivate(c), one.offered);
  }
}

// Forty WATER Level 5 monsters of many Types in the Graveyard, and only the two Fish make the WATER
// Xyz that takes Fish alone: they are the pair.
TEST(GraveyardBanishers, TheWaterCallerFindsTheOnePairOfAFullGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kWaterCaller);
  // Any two of the Level 5 monsters could make this FIRE Xyz, but it isn't WATER. It must not make
  // other pairs look valid, or the choice would no longer come down to the Fish.
  WaterXyz(board, ATTRIBUTE_FIRE);
  Card xyz =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_XYZ, .attribute = ATTRIBUTE_WATER, .level = 5});
  Xyz::AddProcedure(xyz, {.filter = material::OfRace(RACE_FISH), .level = 5, .count = 2});
  const Race races[] = {RACE_AQUA, RACE_SEASERPENT, RACE_WARRIOR, RACE_BEAST, RACE_DRAGON};
  // These 38 and the two Fish make 40 candidates, or 780 pairs, of which one leads to a usable
  // Xyz. Each monster is good on its own, so the pair can't be found by testing cards one at a
  // time.
  for (int i = 0; i < 38; ++i) {
    Plain other = kWaterFive;
    other.race = races[i % 5];
    board.Place(me, LOCATION_GRAVE, other);
  }
  Plain fish = kWaterFive;
  fish.race = RACE_FISH;
  Group pair = board.Fill(me, LOCATION_GRAVE, 2, fish);
  board.Activate(c).Choose(pair).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  // The materials are compared as a whole group, which also rules out an extra material or a Fish
  // exchanged for another monster.
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(pair));
}

TEST(GraveyardBanishers, TheWaterCallerSummonsNeitherWhenOneTargetLeft) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kWaterCaller);
  Card first = board.Place(me, LOCATION_GRAVE, kWaterFive);
  Card second = board.Place(me, LOCATION_GRAVE, kWaterFive);
  WaterXyz(board);
  // Both targets are needed at resolution. The first is still in the Graveyard and could be
  // summoned alone, yet it has to stay there once the second has been banished.
  board.Activate(c)
      .Choose({first, second})
      .Meanwhile([second] { Duel::Remove(second, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
}

TEST(GraveyardBanishers, TheWaterCallerLeavesThePairNegatedWhenNoXyzCanBeMade) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kWaterCaller);
  Card first = board.Place(me, LOCATION_GRAVE, kWaterFive);
  Card second = board.Place(me, LOCATION_GRAVE, kWaterFive);
  Card xyz = WaterXyz(board);
  // The Xyz leaves the Extra Deck after activation, so the demand for it was met when it was
  // checked. The pair is still summoned and negated, and stays on the field with no Xyz Summon to
  // follow.
  board.Activate(c)
      .Choose({first, second})
      .Meanwhile([xyz] { Duel::SendtoGrave(xyz, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsDisabled() && second.IsDisabled());
}

// ---- Taking the monster that won the battle

TEST(GraveyardBanishers, TheZombieTakerTakesTheMonsterThatDestroyedIt) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_MZONE, kZombieTaker);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
    if (accepted) {
      board.Attack(attacker, c).By(me).Trigger(c).Resolve();
    } else {
      board.Attack(attacker, c).By(me).Decline(c).Resolve();
    }
    EXPECT_EQ(attacker.IsControler(me), accepted);
    if (!accepted) continue;
    EXPECT_TRUE(attacker.IsRace(RACE_ZOMBIE));
    EXPECT_EQ(attacker.GetAttack(), 0);
    EXPECT_EQ(attacker.GetDefense(), 0);
    // Used from the field, the taker pays nothing further and lies in the Graveyard where the
    // battle sent it. Its other effect, used from the Graveyard, banishes it instead.
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  }
}

// The 0 ATK and DEF are the price of the control, the Zombie is not: the destroyer turned
// face-down before the trigger resolves is taken all the same, and flipped face-up it has its price
// but stays what it was.
TEST(GraveyardBanishers, TheZombieTakerTakesAFacedownDestroyerAtItsPrice) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kZombieTaker);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  // The monster turns face-down before the effect resolves, so the zeros reach it while it is
  // face-down and remain when it is flipped. In the next test it turns face-down after resolution,
  // which ends them and brings back 2000 and 1500.
  board.Attack(attacker, c)
      .By(me)
      .Trigger(c)
      .Meanwhile([&] { Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(attacker.IsControler(me));
  board.ChangePosition(me, attacker, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(attacker.IsRace(RACE_ZOMBIE));
  EXPECT_EQ(attacker.GetAttack(), 0);
  EXPECT_EQ(attacker.GetDefense(), 0);
}

// The Zombie and the 0 ATK and DEF last while the taken monster stays face-up; the control stays.
TEST(GraveyardBanishers, TheZombieTakersChangesEndAsTheTakenMonsterTurnsFaceDown) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kZombieTaker);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  board.Attack(attacker, c).By(me).Trigger(c).Resolve();
  ASSERT_TRUE(attacker.IsControler(me));
  board.ChangePosition(me, attacker, POS_FACEDOWN_DEFENSE).Resolve();
  board.ChangePosition(me, attacker, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(attacker.IsControler(me));
  EXPECT_FALSE(attacker.IsRace(RACE_ZOMBIE));
  EXPECT_EQ(attacker.GetAttack(), 2000);
  EXPECT_EQ(attacker.GetDefense(), 1500);
}

TEST(GraveyardBanishers, TheZombieTakerTakesFromTheGraveyardForAnotherZombieOncePerTurn) {
  for (auto [what, race, offered] :
       {std::tuple("a Zombie", RACE_ZOMBIE, true), {"a Warrior", RACE_WARRIOR, false}}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_GRAVE, kZombieTaker);
    Card second = board.Place(me, LOCATION_GRAVE, kZombieTaker);
    // My 500 ATK monster loses to 2000 in both passes and only its Type differs. For the Warrior
    // neither copy in the Graveyard may be offered, so both are named.
    Card mine = board.Place(me, LOCATION_MZONE, {.race = race, .attack = 500});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (!offered) {
      board.Attack(attacker, mine).NeverOffering(c).NeverOffering(second).Resolve();
      continue;
    }
    board.Attack(attacker, mine).By(me).Trigger(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED) && attacker.IsControler(me));
    // The first attacker is now under my control, so a new battle needs a new opposing monster and
    // another Zombie to lose. The conditions are then met for the second copy, and the count per
    // turn is what refuses it.
    Card zombie = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE, .attack = 500});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(other, zombie).NeverOffering(second).Resolve();
  }
}

// The destroyed Zombie banishes itself from the Graveyard as the cost of its own trigger before the
// taker is activated: the taker still takes the monster that destroyed it.
TEST(GraveyardBanishers, TheZombieTakerTakesTheDestroyerOfAZombieThatMovedOn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_GRAVE, kZombieTaker);
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE, .attack = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.BanishesItselfOn(mine, EVENT_BATTLE_DESTROYED);
  // The order of the two triggers matters: the Zombie's cost is paid first, so by the taker's
  // activation the Zombie is no longer in the Graveyard. The taker must know the destroyer from
  // the battle itself.
  board.Attack(attacker, mine).By(me).Trigger(mine).Trigger(c).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(attacker.IsControler(me));
  EXPECT_EQ(attacker.GetAttack(), 0);
}

TEST(GraveyardBanishers, TheZombieTakerTakesNothingThatLeftTheField) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kZombieTaker);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, c)
      .By(me)
      .Trigger(c)
      .Meanwhile([attacker] { Duel::SendtoHand(attacker, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND));

  // Nor the destroyer summoned again meanwhile: it is another monster by then.
  Board back({.turn_player = opponent});
  Card taker = back.Place(me, LOCATION_MZONE, kZombieTaker);
  Card victor = back.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  back.Attack(victor, taker)
      .By(me)
      .Trigger(taker)
      .Meanwhile([victor] {
        // Going to the hand and back ends the link between the card and the battle it won. It is
        // again a face-up monster of the opponent, so checking the location alone would take it.
        Duel::SendtoHand(victor, REASON_EFFECT);
        Duel::SpecialSummon(victor, opponent, {.position = POS_FACEUP_ATTACK});
      })
      .Resolve();
  // The monster must be back on the field before its controller is read; otherwise the next lines
  // could hold simply because the summon failed.
  ASSERT_TRUE(victor.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(victor.IsControler(opponent));
  EXPECT_FALSE(victor.IsRace(RACE_ZOMBIE));
}

}  // namespace

// ---- Declarations

// What is chosen from the Deck or hand at resolution is declared for no player, whoever uses the
// card: here its user is the opponent.
TEST(GraveyardBanishers, WhatIsChosenFromTheDeckOrHandIsDeclaredForNoPlayer) {
  // Reads a declaration that may not be carried out. The assertion leaves the lambda when nothing
  // was declared, so the empty optional is never dereferenced, while the calling test goes on.
  auto possibly = [](Category category, Location places) {
    std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(0, category);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
              std::tuple(1, PLAYER_0, places));
  };
  {
    SCOPED_TRACE("the Plant drawer's possible send");
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_GRAVE, kPlantDrawer);
    // At Level 6 the Plant will never lead to the question, yet the send must be declared as
    // possible. The declaration is made at activation and doesn't wait for the target's Level.
    Card plant = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 6});
    board.Activate(c)
        .Choose(plant)
        .Inspect([&] { possibly(CATEGORY_TOGRAVE, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Fiend caller's summon");
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_GRAVE, kFiendCaller);
    board.Place(opponent, LOCATION_HAND, {.race = RACE_FIEND, .attack = 1000});
    // Inspect looks at the link between activation and resolution. That is the time to read
    // declarations, before the Fiend has been chosen or moved.
    board.Activate(c)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Dragon sum's search");
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kDragonSum);
    Card partner = board.Place(opponent, LOCATION_HAND, {.race = RACE_DRAGON, .level = 4});
    // The card's Level 2 and the partner's 4 make 6, so this Dragon is what allows the activation
    // whose declaration is read.
    board.Place(opponent, LOCATION_DECK, {.race = RACE_DRAGON, .level = 6});
    board.Activate(c)
        .Choose({c, partner})
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the fire fighter's summon");
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_GRAVE, kFireFighter);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_DRAGON, .level = 7});
    board.Activate(c)
        .Inspect([] {
          // The two possible sources are declared together as one combined set of places, because
          // the choice between Deck and hand is made only at resolution.
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_HAND);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Machine seeker's search and possible summon");
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kMachineSeeker);
    Card revealed =
        board.Place(opponent, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
    board.Place(opponent, LOCATION_DECK,
                {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 1200});
    board.Activate(c)
        .Choose(revealed)
        .Inspect([&] {
          // The search is checked as a certain operation and the summon as a possible one. The
          // 1200 ATK Machine brings the question, so the play needs an answer before it can
          // resolve.
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
          possibly(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND);
        })
        .No()
        .Resolve();
  }
}
