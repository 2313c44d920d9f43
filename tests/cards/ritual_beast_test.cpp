/*
 * Checks a family of cards that banish, split, search and summon one another, by playing them on a
 * simulated Board. A test places cards, starts a play with Activate, SpecialSummon, Destroy or Do,
 * queues the answers in the order in which the game asks for them, and reads the state after
 * Resolve. Near misses, such as face-down monsters, wrong owners or wrong places, are set beside
 * valid cards to show what does not count. Where a limit per turn is tested, fresh costs or
 * targets are supplied first, so that the refusal cannot come from a shortage.
 */
#include "board.h"

namespace {

constexpr Passcode kSweeper = 11556339, kFusion = 12678870, kBouncer = 13890468,
                   kExtraSummoner = 14513016, kSpell = 22501005, kGuardian = 23623653;

const Plain kBeast = {.setcodes = {SET_RITUAL_BEAST}};
// Tamers and Spiritual Beasts carry just their narrower set code, yet tests below expect them to
// pass as Ritual Beasts too.
const Plain kTamer = {.setcodes = {SET_RITUAL_BEAST_TAMER}};
const Plain kSpirit = {.setcodes = {SET_SPIRITUAL_BEAST}};

// The sweeper destroys up to as many monsters as the player controls face-up Ritual Beasts, the
// player's own among them; face-down ones and those elsewhere do not count.
TEST(RitualBeast, TheSweeperDestroysUpToTheFamilyCount) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSweeper);
  Card own = board.Place(me, LOCATION_MZONE, kBeast);
  board.Place(me, LOCATION_MZONE, kBeast);
  // This face-down monster and the one in the Graveyard would raise the limit from two to four if
  // they were counted.
  board.Place(me, LOCATION_MZONE, kBeast, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_GRAVE, kBeast);
  Card first = board.Place(opponent, LOCATION_MZONE),
       second = board.Place(opponent, LOCATION_MZONE);
  Card third = board.Place(opponent, LOCATION_MZONE);
  // Two face-up family monsters allow two targets. One of the two is my own, and the opponent's
  // other monsters stay.
  board.Activate(trap).Choose({first, own}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && own.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsOnField() && third.IsOnField());
}

TEST(RitualBeast, TheSweeperNeedsAFaceupFamilyMonsterAndDoesNothingOnceNoneIsLeft) {
  // The first row spells out std::tuple so that the list has a type; the rows after it convert to
  // it.
  for (auto [plain, position, offered] : {std::tuple(kBeast, POS_FACEDOWN_DEFENSE, false),
                                          {Plain{}, POS_FACEUP_ATTACK, false},
                                          {kSpirit, POS_FACEUP_ATTACK, true}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, plain, {.position = position});
    // There is something to destroy in each row, so a refusal comes from my own field.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, kSweeper)), offered);
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSweeper);
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The count is taken again at resolution. With the one family monster gone it is zero, and the
  // opposing monster survives.
  board.Activate(trap).Meanwhile([&] { Duel::SendtoGrave(beast, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
}

// One Tamer and one Spiritual Beast of the player's field make it, and are banished.
TEST(RitualBeast, TheFusionIsMadeByBanishingATamerAndASpiritFromTheField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card tamer = board.Place(me, LOCATION_MZONE, kTamer);
  Card spirit = board.Place(me, LOCATION_MZONE, kSpirit);
  // Starting at true guards the check: if the callback did not run, the expectation of false would
  // fail.
  bool by_effect = true;  // no other card's effect can summon it, revive limit aside
  board
      .Do(me,
          [&](const Call& call) {
            // Lifting the revive limit removes the usual reason for a refusal, so what remains is
            // the monster's own rule against other effects.
            by_effect = step::Summonable(call, {.ignore_revive_limit = true})(fusion);
          })
      .Resolve();
  EXPECT_FALSE(by_effect);
  // The monster's own procedure, in contrast, works, with the two materials chosen together.
  board.SpecialSummon(fusion).Choose({tamer, spirit}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tamer.IsLocation(LOCATION_REMOVED) && spirit.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(tamer.IsFaceup());
  // Made in the proper way it withstands an opponent's destruction by effect, so it is still there
  // afterwards.
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsOnField());

  // Each pair spoils one condition: the Tamer is mine but in the hand, or it is on the field but
  // the opponent's.
  for (auto [tamer_place, tamer_owner] :
       {std::pair(LOCATION_HAND, me), {LOCATION_MZONE, opponent}}) {
    Board other;
    Card made = other.Place(me, LOCATION_EXTRA, kFusion);
    other.Place(tamer_owner, tamer_place, kTamer);
    other.Place(me, LOCATION_MZONE, kSpirit);
    // A plain Ritual Beast is on the field as well and must not be taken in place of the missing
    // Tamer.
    other.Place(me, LOCATION_MZONE, kBeast);
    EXPECT_FALSE(other.CanSpecialSummon(made));
  }
}

// It goes back to the Extra Deck and brings back a banished Tamer and Spirit in Defense Position.
TEST(RitualBeast, TheFusionSplitsIntoABanishedPair) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  // With the Fusion this makes four monsters. Its return to the Extra Deck opens a second free
  // zone, which is just enough for the pair.
  board.Fill(me, LOCATION_MZONE, 3);
  Card tamer = board.Place(me, LOCATION_REMOVED, kTamer);
  Card spirit = board.Place(me, LOCATION_REMOVED, kSpirit);
  // A banished card that lies face-down cannot be chosen, so this second Tamer is not part of the
  // play.
  board.Place(me, LOCATION_REMOVED, kTamer, {.position = POS_FACEDOWN});
  board.Activate(fusion).Choose({tamer}).Choose({spirit}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(tamer.IsPosition(POS_FACEUP_DEFENSE) && spirit.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(tamer.IsControler(me) && spirit.IsControler(me));
}

TEST(RitualBeast, TheSplitNeedsTwoZonesAndSendsWhatFindsNoneToTheGraveyard) {
  {  // From an Extra Monster Zone, one free Main Monster Zone is not enough.
    Board board;
    // Leaving an Extra Monster Zone frees no Main Monster Zone: with four others there, one is
    // open where two are needed.
    Card fusion = board.Place(me, LOCATION_EMZONE, kFusion, {.sequence = 0});
    board.Fill(me, LOCATION_MZONE, 4);
    board.Place(me, LOCATION_REMOVED, kTamer);
    board.Place(me, LOCATION_REMOVED, kSpirit);
    EXPECT_FALSE(board.CanActivate(fusion));
  }
  {  // Under the one-at-a-time marker it is not offered.
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    board.Place(me, LOCATION_REMOVED, kTamer);
    board.Place(me, LOCATION_REMOVED, kSpirit);
    // Both banished monsters must come at the same time, and this effect on the player forbids
    // that, so the split is refused at the start.
    board.Affect(me, CARD_BLUEEYES_SPIRIT);
    EXPECT_FALSE(board.CanActivate(fusion));
  }
  // Here the obstacle appears after activation, when the split can no longer be refused: either
  // the one-at-a-time marker, or a further monster that takes one of the two zones.
  for (bool marker : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    Group others = board.Fill(me, LOCATION_MZONE, 3);
    Card tamer = board.Place(me, LOCATION_REMOVED, kTamer);
    Card spirit = board.Place(me, LOCATION_REMOVED, kSpirit);
    // The first two choices name the pair. The third, asked at resolution, names the one that
    // still finds a place.
    board.Activate(fusion)
        .Choose({tamer})
        .Choose({spirit})
        .Meanwhile([&] {
          if (marker) {
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          } else {
            Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me);
          }
        })
        .Choose({spirit})
        .Resolve();
    EXPECT_TRUE(spirit.IsLocation(LOCATION_MZONE) && spirit.IsControler(me)) << marker;
    // The monster left over does not stay banished. It goes to the Graveyard by rule and not by
    // the card's effect, as the reason shows.
    EXPECT_TRUE(tamer.IsLocation(LOCATION_GRAVE)) << marker;
    EXPECT_TRUE(tamer.IsReason(REASON_RULE));
  }
}

// Each copy has its own use per turn; the cost is a Ritual Beast card from the hand.
TEST(RitualBeast, TheBouncerReturnsAnOpponentsCardForAFamilyCardFromTheHand) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBouncer);
  Card second = board.Place(me, LOCATION_MZONE, kBouncer);
  Card cost = board.Place(me, LOCATION_HAND, kBeast);
  // A card outside the family stays in the hand, so the later refusal is about the kind of card
  // and not about an empty hand.
  board.Place(me, LOCATION_HAND);
  // A Spell here and a monster in the second use show that both kinds of card can be returned.
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Activate(first).Choose({cost}).Choose({theirs}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED) && cost.IsFaceup());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
  EXPECT_FALSE(board.CanActivate(second));  // no family card left in the hand
  Card again = board.Place(me, LOCATION_HAND, kSpirit);
  // A new cost is in the hand again, so the first copy is refused because it has had its use; the
  // second copy can still pay with that card.
  EXPECT_FALSE(board.CanActivate(first));
  board.Activate(second).Choose({again}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

TEST(RitualBeast, EachMonsterCanBeSpecialSummonedOnlyOncePerTurn) {
  for (Passcode code : {kBouncer, kExtraSummoner, kGuardian}) {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, code);
    Card second = board.Place(me, LOCATION_HAND, code);
    // The first copy arrives by an effect and uses up the one Special Summon that its name allows.
    board.SummonByEffect(first).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE)) << code;
    bool again = true;
    // The question is put from inside an effect, as a summoning effect would ask it. The variable
    // starts at true, so a callback that did not run would fail the check.
    board.Do(me, [&](const Call& call) { again = step::Summonable(call)(second); }).Resolve();
    EXPECT_FALSE(again) << code;
  }
}

// Its Normal Summon lets one more Ritual Beast be Normal Summoned, once however many copies come.
TEST(RitualBeast, TheExtraSummonerGrantsOneMoreNormalSummonOfAFamilyMonster) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kExtraSummoner);
  Card second = board.Place(me, LOCATION_HAND, kExtraSummoner);
  Card plain = board.Place(me, LOCATION_HAND);
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  // This uses the turn's ordinary Normal Summon, so what is allowed afterwards comes from the
  // monster's effect.
  board.Summon(first).Resolve();
  // The extra summon is for the family: an ordinary monster is refused while a Ritual Beast is
  // accepted.
  EXPECT_FALSE(board.CanSummon(plain));
  EXPECT_TRUE(board.CanSummon(beast));
  // The second copy spends the extra summon and would grant another if the effect added up, but
  // the remaining Ritual Beast is refused.
  board.Summon(second).Resolve();
  EXPECT_FALSE(board.CanSummon(beast));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSummon(beast));
}

TEST(RitualBeast, TheSpellWeakensByTheTypesOfFaceupFamilyMonsters) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  // With no family monster on my field yet the loss is zero, so the full 2000 is read first.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  EXPECT_EQ(theirs.GetAttack(), 2000);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
  // A second Beast adds nothing, because different Types are counted and not monsters.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_PSYCHIC});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_FAIRY});
  // The face-down Dragon and the Zombies in the Graveyard and on the opponent's field must not add
  // a Type.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_DRAGON},
              {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_ZOMBIE});
  board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_ZOMBIE});
  Card mine = board.Place(me, LOCATION_HAND);
  // Beast, Psychic and Fairy make three Types at 200 each: 2000 - 600 = 1400. Counting the Dragon
  // as well would give 1200, and a Zombie too would give 1000.
  EXPECT_EQ(theirs.GetAttack(), 1400);
  EXPECT_EQ(mine.GetAttack(), 1000);
}

// The revealed monster's Type rules out the Deck's monsters of that Type; a card is then discarded.
TEST(RitualBeast, TheSpellSearchesAnotherTypeAndDiscards) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card shown = board.Place(me, LOCATION_HAND, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
  // It shares the Beast Type with the revealed card and so is left out of the offer.
  Card same = board.Place(me, LOCATION_DECK, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
  Card other = board.Place(me, LOCATION_DECK, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_FAIRY});
  // It has a fitting Type but is outside the family, so it is not offered either.
  board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY});
  // The answers follow the effect: reveal a monster, pick from the Deck, then pick the discard.
  // Offering pins the list to one card, which shows that both near misses are excluded.
  board.Activate(spell, 0)
      .Choose({shown})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK); })
      .Offering({other})
      .Choose({other})
      .Choose({shown})
      .Resolve();
  // The revealed card and the one added from the Deck must both be seen by the opponent.
  EXPECT_TRUE(board.WasShown(shown, opponent) && board.WasShown(other, opponent));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(shown.IsLocation(LOCATION_GRAVE) && shown.IsReason(REASON_DISCARD));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  // A Dragon to reveal and a Beast in the Deck would satisfy the search again, so the refusal
  // shows that it is used once in the turn.
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_DRAGON});
  EXPECT_FALSE(board.CanActivate(spell, 0));
}

TEST(RitualBeast, TheSpellNeedsAnotherTypeInTheDeckAndTheRevealedCardInTheHand) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    board.Place(me, LOCATION_HAND, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
    // The Deck has a family monster of the same Type and a Fairy from outside the family; neither
    // alone meets both conditions.
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
    board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY});
    EXPECT_FALSE(board.CanActivate(spell, 0));
  }
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card shown = board.Place(me, LOCATION_HAND, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_BEAST});
  Card other = board.Place(me, LOCATION_DECK, {.setcodes = {SET_RITUAL_BEAST}, .race = RACE_FAIRY});
  Card kept = board.Place(me, LOCATION_HAND);
  // The revealed monster leaves the hand before resolution. The search then does not happen, and
  // neither does the discard, so the unrelated card stays in the hand.
  board.Activate(spell, 0)
      .Choose({shown})
      .Meanwhile([&] { Duel::SendtoGrave(shown, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

// Two monsters Special Summoned together to the player's field let it change a position, once.
TEST(RitualBeast, TheSpellChangesAPositionWhenTwoArriveTogether) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // The watcher responds when the effect targets, and its 100 points are the proof read later from
  // the opponent's Life Points.
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card alone = board.Place(me, LOCATION_HAND);
  // A single arrival is not enough, so the spell must not be offered for it.
  board.SummonByEffect(alone).NeverOffering(spell).Resolve();
  Group pair = board.Fill(me, LOCATION_HAND, 2);
  // The opponent's effect does the summoning, but the pair lands on my field. Where they arrive
  // decides, not who summons them.
  board.Do(opponent, [&](const Call& call) { Duel::SpecialSummon(pair, call.tp, {.to = me}); })
      .Trigger(spell)
      .Choose({set})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(set.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
  // Another pair arrives in the same turn and fills my five zones exactly, 1 + 2 + 2. The spell is
  // not offered again, since it has had its use.
  Group more = board.Fill(me, LOCATION_HAND, 2);
  board.Do(me, [&](const Call& call) { Duel::SpecialSummon(more, call.tp); })
      .NeverOffering(spell)
      .Resolve();
}

// It Normal Summons a family card from the hand; once per turn by name.
TEST(RitualBeast, TheGuardianNormalSummonsFromTheHand) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card copy = board.Place(me, LOCATION_HAND, kGuardian);
  Card beast = board.Place(me, LOCATION_HAND, kTamer);
  board.Place(me, LOCATION_HAND);
  // The Guardian is given up from the hand to the Graveyard, and the chosen monster comes as a
  // true Normal Summon, which the summon type confirms.
  board.Activate(guardian, 0).Choose({beast}).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE) && beast.IsSummonType(SUMMON_TYPE_NORMAL));
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND)));  // the turn's own is left
  // A fresh family monster gives the copy something to summon, so its refusal comes from the
  // name's limit for the turn.
  board.Place(me, LOCATION_HAND, kBeast);
  EXPECT_FALSE(board.CanActivate(copy, 0));
  Board other;
  Card alone = other.Place(me, LOCATION_HAND, kGuardian);
  // The one other card in the hand is outside the family, so there is nothing the effect could
  // summon.
  other.Place(me, LOCATION_HAND);
  EXPECT_FALSE(other.CanActivate(alone, 0));
}

// Banished from the Graveyard in place of a family monster's destruction, it then calls a family
// monster of another name from the Deck.
TEST(RitualBeast, TheGuardianSavesAFamilyMonsterAndThenSummonsFromTheDeck) {
  Board board;
  Card guardian = board.Place(me, LOCATION_GRAVE, kGuardian);
  Card saved = board.Place(me, LOCATION_MZONE, kSpirit);
  Card called = board.Place(me, LOCATION_DECK, kTamer);
  // A Guardian in the Deck is family too, but it shares the name of the banished one and must be
  // missing from the offer.
  board.Place(me, LOCATION_DECK, kGuardian);
  // The destruction is the opponent's, but the question about the replacement goes to me, so By
  // switches the answers to my side before Yes. Banishing the Guardian then triggers its second
  // effect.
  board.Destroy(opponent, saved)
      .By(me)
      .Yes()
      .Trigger(guardian, 1)
      .Offering({called})
      .Choose({called})
      .Resolve();
  EXPECT_TRUE(saved.IsOnField());
  EXPECT_TRUE(guardian.IsLocation(LOCATION_REMOVED) && guardian.IsFaceup());
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  // The replacement has been used this turn, by every copy.
  board.Place(me, LOCATION_GRAVE, kGuardian);
  // A new Guardian is waiting in the Graveyard, yet no question is asked and the monster falls.
  board.Destroy(opponent, saved).Resolve();
  EXPECT_TRUE(saved.IsLocation(LOCATION_GRAVE));
}

TEST(RitualBeast, TheGuardianSavesOnlyFaceupFamilyMonstersOfItsController) {
  // The last three rows each break one condition: the family, the controller, or the face-up
  // position.
  for (auto [plain, owner, position, asked] : {std::tuple(kBeast, me, POS_FACEUP_ATTACK, true),
                                               {Plain{}, me, POS_FACEUP_ATTACK, false},
                                               {kBeast, opponent, POS_FACEUP_ATTACK, false},
                                               {kBeast, me, POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    // The Guardian stands on the field here, which shows that it can offer the replacement from
    // there as well as from the Graveyard.
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    Card monster = board.Place(owner, LOCATION_MZONE, plain, {.position = position});
    if (asked) {
      // Declining lets the destruction go ahead and leaves the Guardian where it was, so both
      // branches end with the same checks.
      board.Destroy(opponent, monster).By(me).No().Resolve();
    } else {
      board.Destroy(opponent, monster).Resolve();
    }
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(guardian.IsLocation(LOCATION_MZONE));
  }
}

// Banished by any means, its own count aside: a cost banishment triggers it too.
TEST(RitualBeast, TheGuardianSummonsWheneverItIsBanished) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card called = board.Place(me, LOCATION_DECK, kBeast);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The Guardian is banished as the Bouncer's cost, before that effect resolves, and its own
  // effect still triggers and summons from the Deck.
  board.Activate(bouncer)
      .Choose({guardian})
      .Choose({theirs})
      .Trigger(guardian, 1)
      .Inspect([] {
        // The current chain number is read inside the callback, so the check follows the
        // Guardian's effect wherever it stands in the chain.
        ExpectDeclaredFrom(Duel::GetCurrentChain(), CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK);
      })
      .Choose({called})
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_GRAVE, kGuardian);
  // The first summon emptied the Deck of candidates. This new one makes sure that the second
  // Guardian is passed over because of the limit per turn.
  board.Place(me, LOCATION_DECK, kBeast);
  board.Banish(me, second).NeverOffering(second).Resolve();
}

}  // namespace
